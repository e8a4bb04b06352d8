#pragma once

// The arena, as the server tunes it.

// Pushed at login and kept on the device.
inline int g_arena_iReqLevel = 1;
inline int g_arena_iBuyTimes = 0;

// Sent with the feature's own replies.
inline int g_arena_iPirceRefreshTimes = 2;
inline int g_arena_iPirceClear = 2;
inline int g_arena_iPriceBuyTimes = 2;
