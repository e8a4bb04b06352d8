#pragma once

/// Where an item is. Worn items have negative positions, ten for each of the three equipment sets.
namespace position {

/// Below every slot: what a reply that names no position stands for.
inline constexpr int nowhere = -1000;
inline constexpr int bagPageSize = 16;
inline constexpr int setCount = 3;
inline constexpr int firstSynthesis = 1021, lastSynthesis = 1023;
inline constexpr int converter = 1024;
inline constexpr int firstDisenchant = 1030, lastDisenchant = 1039;

constexpr bool isWorn(int position) { return position < 0; }
/// The slot of an equipment type in set 0, 1 or 2.
constexpr int worn(int set, int type) { return -10 * set - type - 1; }
/// The set of a worn position.
constexpr int setOf(int position) { return -(position + 1) / 10; }
constexpr int weapon(int set) { return worn(set, 0); }
constexpr int pet(int set) { return worn(set, 8); }
constexpr int coat(int set) { return worn(set, 9); }

}  // namespace position
