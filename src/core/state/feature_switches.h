#pragma once

// The server's switches that layouts and item pictures depend on. The others are in the client's `SystemBuff`.

/// "newlea"
inline bool g_sys_openNewleague = false;
/// "petevo"
inline bool g_sys_openPetEvolve = false;
/// "gemfuse"
inline bool g_sys_openGemFuse = false;
/// "arena", as the home screen last saw it: the honour arena takes the place of the old one.
inline bool g_sys_openNewArena = false;
