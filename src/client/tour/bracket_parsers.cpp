/*
 * Reads knockout brackets from replies. Both public bracket readers go through one routine that
 * fetches the four rounds and differ in the match reader they hand it; the team reader builds on
 * the plain one and adds the members.
 */
#include "client/tour/bracket_parsers.h"

#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

namespace {

// The same `readMatch` serves all four rounds, so a bracket never mixes plain and team matches.
TourBracket readRounds(const Reply& info, TourBattle readMatch(const Reply&)) {
  return {.eight = info.list(key::eight, readMatch),
          .quart = info.list(key::quart, readMatch),
          .semi = info.list(key::semi, readMatch),
          .final = info.list(key::final, readMatch)};
}

// Appends a name and an icon for each member, so the same index in both lists means the same
// member.
void readMembers(const ReplyArray& team, std::vector<std::string>& names, std::vector<int>& icons) {
  for (const Reply& member : team.objects()) {
    names.push_back(member.text(key::name));
    icons.push_back(member.integer(key::icon));
  }
}

TourBattle readTeamMatch(const Reply& match) {
  // The plain reader leaves the member lists empty, so the appends below start from nothing.
  TourBattle battle = NetPort::getTourBattleFromObj(match);
  readMembers(match.array(key::list1), battle.names1, battle.icons1);
  readMembers(match.array(key::list2), battle.names2, battle.icons2);
  return battle;
}

}  // namespace

TourBattle NetPort::getTourBattleFromObj(const Reply& match) {
  return {.id1 = match.integer(key::id1),
          .id2 = match.integer(key::id2),
          .icon1 = match.integer(key::icon1),
          .icon2 = match.integer(key::icon2),
          .name1 = match.text(key::name1),
          .name2 = match.text(key::name2),
          .sname1 = match.text(key::sName1),
          .sname2 = match.text(key::sName2),
          .win = match.integer(key::win),
          .time = match.integer(key::time),
          .group = match.integer(key::group),
          .fname = match.text(key::fName)};
}

TourBracket NetPort::readBracket(const Reply& info) { return readRounds(info, getTourBattleFromObj); }

TourBracket NetPort::readTeamBracket(const Reply& info) { return readRounds(info, readTeamMatch); }
