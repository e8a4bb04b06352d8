/*
 * Turns a clock reading into the state of the evening battle. serverTimeOfDay gives the second of
 * the server's day, and battleMomentAt looks that second up in a table of phases.
 */
#include "screens/adventure/coast/battle_window.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace coast {
namespace {

constexpr int secondsADay = 86400, secondsAnHour = 3600, secondsAMinute = 60;
constexpr int battleHour = 20;

struct Phase {
  int from;  ///< the minute past the battle's hour at which it begins
  int results, fighting, nextTeam;
  int until;  ///< the minute of the next mark
};

// Rows must stay in ascending order of their start: the lookup runs from the back, and a row's
// position gives its phase number.
constexpr std::array<Phase, 7> phases{{
    {.from = 0, .results = 0, .fighting = 0, .nextTeam = 1, .until = 30},
    {.from = 30, .results = 0, .fighting = 1, .nextTeam = 2, .until = 35},
    {.from = 35, .results = 1, .fighting = 2, .nextTeam = 3, .until = 40},
    {.from = 40, .results = 2, .fighting = 3, .nextTeam = 4, .until = 45},
    {.from = 45, .results = 3, .fighting = 4, .nextTeam = 5, .until = 50},
    {.from = 50, .results = 4, .fighting = 5, .nextTeam = 0, .until = 55},
    {.from = 55, .results = teamCount, .fighting = 0, .nextTeam = 0, .until = 55},
}};

}  // namespace

int serverTimeOfDay(int sentAt, int receivedAt, int now, int serverZoneHours) {
  const std::int64_t moment =
      std::int64_t{sentAt} + (std::int64_t{now} - receivedAt) + std::int64_t{serverZoneHours} * secondsAnHour;
  // The second remainder lifts a negative moment into the day: -3600 becomes 82800, which is
  // 23:00.
  return static_cast<int>(((moment % secondsADay) + secondsADay) % secondsADay);
}

BattleMoment battleMomentAt(int timeOfDay) {
  if (timeOfDay / secondsAnHour != battleHour) return {};
  const int sinceHour = timeOfDay % secondsAnHour;
  // Finds the last row already begun; the row from 0 makes sure there is one. At 20:32:10,
  // sinceHour is 1930, so the row from 30 matches: phase 2, with 2100 - 1930 = 170 seconds left.
  const auto current =
      std::ranges::find_if(phases.rbegin(), phases.rend(), [&](const Phase& p) { return sinceHour >= p.from * 60; });
  const Phase& phase = *current;
  return {.phase = static_cast<int>(phases.rend() - current),
          .results = phase.results,
          .fighting = phase.fighting,
          .nextTeam = phase.nextTeam,
          .secondsLeft = std::max(0, phase.until * secondsAMinute - sinceHour)};
}

}  // namespace coast
