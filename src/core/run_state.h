#pragma once

// What the game as a whole is doing at the moment.

/// Whether going to the background may disconnect. Off while loading, fighting, paying or signing in, when the player
/// is expected back at once.
inline bool g_sys_isBreakNetFlag = true;
inline bool g_sys_isLoading = false;
/// Not 0 while a film covers the game.
inline int g_iPlayVideoState = 0;

inline bool g_is_battleing = false;
/// The background of the next or the running fight, from 0.
inline int g_iCurBattleBg = 0;
