#pragma once

#include "core/event.h"

namespace event {

// Battles and ranks
inline constexpr Event<> refreshUserRank{"refresh_userrank"};
inline constexpr Event<> refreshBattleRecord{"refresh_battle_record"};
inline constexpr Event<> replayBattle{"replay_battle"};
inline constexpr Event<> replayBattleCheck{"replay_battle_check"};
inline constexpr Event<> replayBattleFail{"replay_battle_fail"};

// What the battle scene and other screens tell each other without knowing each other
/// The player has left the battle, and does not go on to another.
inline constexpr Event<> battleClosed{"battle_closed"};
/// From the guide to the boss rooms: the battle closes into the world map.
inline constexpr Event<> finishTeachTeamAtlas{"finish_teach_team_atlas"};
/// From the versus list: the battle stops, to make way for another bout.
inline constexpr Event<> battleBoutChosen{"battle_bout_chosen"};

}  // namespace event
