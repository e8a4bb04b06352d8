/*
 * Turns a member's post, devotion and line-up right into a word and a colour, and tells from the
 * player's own post and right whether the line-up may be changed.
 */
#include "screens/social/league/league_positions.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/variables.h"
#include "core/config/league.h"
#include "core/constants/player_vars.h"
#include "core/words.h"

namespace {

constexpr int tierCount = 4;
constexpr Color leaderColor{255, 173, 0}, viceColor{255, 225, 0}, firstTierColor{0, 255, 0};

}  // namespace

namespace leaguePositions {

bool hasTiers() { return std::ssize(g_league_vPosition) >= tierCount; }

// Needs hasTiers() to hold, since up to four thresholds are read by index. The number of
// thresholds met in a row picks the word: with 10, 20, 30 and 40, a devotion of 20 meets two and
// gives "label_3".
std::string tierKey(int devotion) {
  int tier = 0;
  while (tier < tierCount && devotion >= g_league_vPosition[tier]) ++tier;
  return fmt::format("label_{}", tier + 1);
}

PositionText positionOf(const LeagueMember& member) {
  switch (member.pos) {
    case LeaguePost::Leader: return {word("leagueWord.plist", "label_league_master"), leaderColor};
    case LeaguePost::ViceLeader: return {word("leagueWord.plist", "label_league_vice"), viceColor};
    case LeaguePost::Member: break;
  }
  // Has to come before tierKey, which would read past the end of a shorter table.
  if (!hasTiers()) return {word("leagueWord.plist", "label_member"), engine::color::white};
  const std::string tier = tierKey(member.devo);
  const Color color = tier == "label_1" ? firstTierColor : engine::color::white;
  // A holder of the line-up right is named by that right, in the colour of the tier.
  return {member.embattle ? word("btnWord.plist", "btn_commander") : word("leagueWord.plist", tier), color};
}

bool mayEditLineUp() {
  const LeagueState& league = client().league;
  if (league.leagueInfo.pos != LeaguePost::Member || league.leagueInfo.embattle) return true;
  // The right may also be marked on the player's own row in the member list, so that is asked
  // last.
  const auto own = league.getLeagueMember(client().getMyIntVar(var::dbId));
  return own && own->embattle;
}

}  // namespace leaguePositions
