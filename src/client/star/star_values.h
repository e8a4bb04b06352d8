#pragma once

/// There are star achievements that the player has not seen.
inline bool g_sys_isOpenStarAchieve = false;
