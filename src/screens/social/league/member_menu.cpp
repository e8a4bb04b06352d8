/*
 * Decides which further entries an officer's menu offers on another member, from both posts, the
 * rules in force and the target's standing. Pairs of posts without a case get an empty menu.
 */
#include "screens/social/league/member_menu.h"

#include "core/config/league.h"
#include "screens/social/league/league_positions.h"

namespace {

using enum MemberAction;

/// Under the newer rules an ordinary member must have reached the first tier before the line-up right and promotion
/// are offered.
bool tiersMet(const LeagueMember& target) {
  // The order matters: front() on an empty list is undefined, so hasTiers() is asked first.
  return leaguePositions::hasTiers() && target.devo >= g_league_vPosition.front();
}

// Under the newer rules a member below the first tier can just be kicked, and one who holds the
// line-up right cannot be promoted until it is taken back.
std::vector<MemberAction> leaderOnMember(const MemberMenuQuestion& question) {
  std::vector<MemberAction> actions{Transfer};
  if (question.newerRules) {
    if (!tiersMet(question.target)) return {Kick};
    if (question.target.embattle) return {Transfer, TakeLineUp, Kick};
    actions.push_back(GiveLineUp);
  }
  if (question.promotionAllowed) actions.push_back(Promote);
  actions.push_back(Kick);
  return actions;
}

std::vector<MemberAction> viceOnMember(const MemberMenuQuestion& question) {
  if (!question.newerRules || !tiersMet(question.target)) return {Kick};
  return {Kick, question.target.embattle ? TakeLineUp : GiveLineUp};
}

}  // namespace

std::vector<MemberAction> memberActions(const MemberMenuQuestion& question) {
  const LeaguePost target = question.target.pos;
  if (question.viewer == LeaguePost::Leader) {
    if (target == LeaguePost::ViceLeader) return {Transfer, Demote, Kick};
    if (target == LeaguePost::Member) return leaderOnMember(question);
  }
  if (question.viewer == LeaguePost::ViceLeader && target == LeaguePost::Member) return viceOnMember(question);
  return {};
}

// Taking the line-up right away shares its button word with demotion.
std::string_view actionWord(MemberAction action) {
  switch (action) {
    case Transfer: return "btn_transfer";
    case Demote:
    case TakeLineUp: return "btn_demote";
    case Promote: return "btn_promote";
    case Kick: return "btn_kick";
    case GiveLineUp: return "btn_commander";
  }
  return {};
}
