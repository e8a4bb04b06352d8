#pragma once

// What the screen that starts a fight, the router and the battle scene tell each other.

/// A battle scene exists.
inline bool g_is_battleing = false;
/// Battles run at three times the speed. It is not saved.
inline bool g_sys_isFastBattle = false;
/// The floor on which the tower fight takes place.
inline int g_tower_iCurFloor = 0;
