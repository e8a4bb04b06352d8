#pragma once

#include <string>

#include "client/league/league.h"
#include "core/engine_names.h"

/// How a member's place in the league is written in the member list and the war's line-up.
struct PositionText {
  std::string text;
  Color color;
};

namespace leaguePositions {

/// The devotion thresholds of the member tiers count only when all four are configured.
bool hasTiers();
/// An ordinary member's tier word, "label_1" to "label_5", by devotion against the thresholds.
std::string tierKey(int devotion);
/// The leader in orange, a vice leader in yellow, an ordinary member by tier, or by the line-up right.
PositionText positionOf(const LeagueMember& member);
/// The leader, a vice leader or the holder of the line-up right may set the war's line-up.
bool mayEditLineUp();

}  // namespace leaguePositions
