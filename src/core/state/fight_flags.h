#pragma once

// What the screen that starts a fight, the router and the battle scene tell each other.

/// A battle scene exists.
inline bool g_is_battleing = false;
/// The next fight is a stored one, watched again.
inline bool g_fight_isReplayRecord = false;
/// The next fight was opened from a chat line.
inline bool g_fight_isShameRecord = false;
/// The next fight is a team fight, cut into bouts.
inline bool g_fight_isSplitBattle = false;
/// Battles run at three times the speed. It is not saved.
inline bool g_sys_isFastBattle = false;
/// The background of the next fight, 0 to 16.
inline int g_iCurBattleBg = 0;
/// The floor on which the tower fight takes place.
inline int g_tower_iCurFloor = 0;
