#pragma once

#include <string_view>

// What the battle scene and other screens tell each other without knowing each other.
namespace event {

/// The player has left the battle, and does not go on to another.
inline constexpr std::string_view battleClosed = "battle_closed";
/// From the guide to the boss rooms: the battle closes into the world map.
inline constexpr std::string_view finishTeachTeamAtlas = "finish_teach_team_atlas";
/// From the versus list: the battle stops, to make way for another bout.
inline constexpr std::string_view battleBoutChosen = "battle_bout_chosen";

}  // namespace event
