/*
 * Stores tournament replies in `model().tour` and tells the screens about them. The personal and
 * team tournaments write the same season details, bracket, matches and bets, so the latest reply
 * decides what those fields show. The cross-server team tournament uses that season and bracket
 * too, but keeps its matches in a separate list. Signing, betting and collecting share handlers
 * across the personal and team commands, while reading a list or bracket has its own handler for
 * each. Some handlers only store, and one of those has its redraw event in the table row.
 */
#include "handlers/tour_replies.h"

#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/tour/bracket_parsers.h"
#include "client/tour/tour.h"
#include "core/checked.h"
#include "core/constants/commands/competition.h"
#include "core/constants/events/competition.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

/// Matches between servers have no reward.
TourMatch readServerMatch(const Reply& entry) {
  return {.season = entry.integer(key::season),
          .round = entry.integer(key::round),
          .userid1 = entry.integer(key::userId1),
          .userid2 = entry.integer(key::userId2),
          .icon1 = entry.integer(key::icon1),
          .icon2 = entry.integer(key::icon2),
          .name1 = entry.text(key::name1),
          .name2 = entry.text(key::name2),
          .winner = entry.integer(key::winner),
          .time = entry.integer(key::time),
          .fname = entry.text(key::fName)};
}

// The match readers build on one another: this one adds the id and the rewards to the common
// fields, and `readTeamMatch` adds the warrior to that. A field added to `readServerMatch` thus
// reaches all three kinds of match.
TourMatch readOwnMatch(const Reply& entry) {
  TourMatch match = readServerMatch(entry);
  match.id = entry.integer(key::id);
  match.repu = entry.integer(key::repu);
  match.coupon = entry.integer(key::coupon);
  return match;
}

TourMatch readTeamMatch(const Reply& entry) {
  TourMatch match = readOwnMatch(entry);
  match.warrior = entry.integer(key::warrior);
  return match;
}

TourBetRecord readBet(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .season = entry.integer(key::season),
          .round = entry.integer(key::round),
          .id1 = entry.integer(key::id1),
          .id2 = entry.integer(key::id2),
          .icon1 = entry.integer(key::icon1),
          .icon2 = entry.integer(key::icon2),
          .name1 = entry.text(key::name1),
          .name2 = entry.text(key::name2),
          .stake = entry.integer(key::stake),
          .bplayer = entry.integer(key::bPlayer),
          .win = entry.integer(key::win),
          .getprize = entry.flag(key::getPrize)};
}

LUser readEntrant(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .icon = entry.integer(key::icon),
          .name = entry.text(key::name),
          .level = entry.integer(key::lv)};
}

// The personal and the team tournament take turns in one part of the model, and share these.

void updateSeason(const Reply& reply) {
  UserTourInfo& info = model().tour.userTourInfo;
  info.season = reply.integer(key::season);
  info.cansign = reply.flag(key::canSign);
  info.isstart = reply.flag(key::isStart);
  info.isbet = reply.flag(key::isBet);
  info.betstage = reply.integer(key::betStage);
}

// The reply's content is not needed: success alone means that the player is signed, and the flag
// is set here without asking for the season again.
void dealTourSign() {
  model().tour.userTourInfo.issign = true;
  fire(event::refreshTourEnter);
}

void dealTourBet() {
  model().tour.userTourInfo.isbet = true;
  fire(event::refreshTourTBetSussess);
  Utility::showInfoWithKey("tour_bet_ok");
}

void dealTourGetPrize(const Reply& reply) {
  const int betId = reply.integer(key::id);
  // Goes through the whole list instead of stopping at the first match, so each bet with this id
  // is marked as paid.
  for (TourBetRecord& bet : model().tour.myTourBets) {
    if (bet.id == betId) bet.getprize = true;
  }
  fire(event::refreshTourMyBetReward, betId);
}

void dealTourGetReward(const Reply& reply) {
  const int rewardId = reply.integer(key::id);
  if (TourMatch* match = findBy(model().tour.myTourMatches, &TourMatch::id, rewardId)) {
    // A collected reward is shown by zero amounts; the match itself stays in the list. For a match
    // of 50 `repu` and 3 `coupon`, both become 0. An id that matches nothing changes no match, but
    // the event still goes out with it.
    match->repu = 0;
    match->coupon = 0;
  }
  fire(event::refreshTourReward, rewardId);
}

// The personal tournament

void dealTourGetLast(const Reply& reply) { model().tour.userTourStages = readBracket(reply.object(key::info)); }

void dealTourGetInfo(const Reply& reply) {
  updateSeason(reply);
  // Read with `update`, so a reply without this key leaves the known sign-up state alone. The team
  // version assigns its flag every time.
  reply.update(key::signed1, model().tour.userTourInfo.issign);
  model().tour.userTourStages = readBracket(reply.object(key::info));
  fire(event::refreshTourInfo);
}

// The list is assigned whatever the reply holds and the event always follows, so matches left by
// the team tournament do not linger here.
void dealTourGetMymatch(const Reply& reply) {
  model().tour.myTourMatches = reply.list(key::list, readOwnMatch);
  fire(event::refreshTourMyRace);
}

void dealTourGetMybet(const Reply& reply) {
  model().tour.myTourBets = reply.list(key::list, readBet);
  fire(event::refreshTourMyBet);
}

// The team tournament. Its lists stay, and nobody is told, when a reply comes without one.

void dealTeamTourGetLast(const Reply& reply) { model().tour.userTourStages = readTeamBracket(reply.object(key::info)); }

void dealTeamTourGetInfo(const Reply& reply) {
  updateSeason(reply);
  model().tour.userTourInfo.issign = reply.flag(key::isSign);
  model().tour.userTourStages = readTeamBracket(reply.object(key::info));
  fire(event::refreshTourInfo);
}

// Both heroes are optional in the reply, and one that is left out keeps its stored value. The time
// is overwritten each time.
void dealTeamTourGetSignInfo(const Reply& reply) {
  UserTourInfo& info = model().tour.userTourInfo;
  info.time = reply.integer(key::time);
  reply.update(key::hero, info.hero, BattleResults::getBattleHeroFromObj);
  reply.update(key::self, info.self, BattleResults::getBattleHeroFromObj);
  fire(event::refreshTourCheckAtts);
}

void dealTeamTourGetMymatch(const Reply& reply) {
  // `update` reports whether the list was there, so the event fires only when the matches were
  // really replaced.
  if (reply.update(key::list, model().tour.myTourMatches, readTeamMatch)) fire(event::refreshTourMyRace);
}

void dealTeamTourGetMybet(const Reply& reply) {
  if (reply.update(key::list, model().tour.myTourBets, readBet)) fire(event::refreshTourMyBet);
}

// Across servers

void dealTourServer(const Reply& reply) {
  TourState& tour = model().tour;
  // Assigns a whole new state, so a member not named here returns to its default instead of
  // keeping an old value.
  tour.tourServerState = {.season = reply.integer(key::season), .isstart = reply.flag(key::isStart)};
  tour.serverTourStages = readBracket(reply.object(key::info));
  // The teams are cleared first, or a server that has dropped out of the list would keep its old
  // team. Entries are stored by server id, and if an id came twice the later team would replace
  // the earlier.
  tour.serverTourTeams.clear();
  for (const Reply& server : reply.objects(key::list)) {
    tour.serverTourTeams[server.integer(key::sid)] = server.list(key::team, readEntrant);
  }
  fire(event::refreshTourServer);
}

void dealTourGetServerMatch(const Reply& reply) {
  model().tour.serverTourMatches = reply.list(key::list, readServerMatch);
}

// Touches only the season, the start flag and the bracket. The sign-up and betting fields beside
// them keep what the personal or team tournament last stored, so they say nothing about this one.
void dealServerTeamTourGetInfo(const Reply& reply) {
  TourState& tour = model().tour;
  tour.userTourInfo.season = reply.integer(key::season);
  tour.userTourInfo.isstart = reply.flag(key::isStart);
  tour.userTourStages = readTeamBracket(reply.object(key::info));
  fire(event::refreshTourInfo);
}

// Stores into the list of matches between servers, not into `myTourMatches`, yet fires the same
// event as the player's own matches. A listener has to know which list it is showing.
void dealServerTeamTourGetMyMatch(const Reply& reply) {
  if (reply.update(key::list, model().tour.serverTourMatches, readServerMatch)) fire(event::refreshTourMyRace);
}

}  // namespace
}  // namespace NetPort

void addTourReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::tourGetInfo, dealTourGetInfo);
  table.add(cmd::tourGetLast, dealTourGetLast);
  table.add(cmd::tourSign, dealTourSign).warns({{11, "tour_sign_timeout"}});
  table.add(cmd::tourGetMyMatch, dealTourGetMymatch);
  table.add(cmd::tourGetReward, dealTourGetReward);
  table.add(cmd::tourBet, dealTourBet).warns({{26, "tour_bet_invalid"}});
  table.add(cmd::tourGetMyBet, dealTourGetMybet);
  table.add(cmd::tourGetPrize, dealTourGetPrize);

  table.add(cmd::teamTourGetInfo, dealTeamTourGetInfo);
  table.add(cmd::teamTourGetLast, dealTeamTourGetLast);
  // Signing a team leads to the same change as signing alone, so the handler is shared. Only the
  // refusals differ, with code 5 added here.
  table.add(cmd::teamTourSign, dealTourSign).warns({{5, "tour_sign_mer"}, {11, "tour_sign_timeout"}});
  table.add(cmd::teamTourGetSignInfo, dealTeamTourGetSignInfo);
  table.add(cmd::teamTourGetMyMatch, dealTeamTourGetMymatch);
  table.add(cmd::teamTourGetReward, dealTourGetReward);
  table.add(cmd::teamTourBet, dealTourBet).warns({{26, "tour_bet_invalid"}});
  table.add(cmd::teamTourGetMyBet, dealTeamTourGetMybet);
  table.add(cmd::teamTourGetPrize, dealTourGetPrize);

  table.add(cmd::tourServer, dealTourServer)
      .warns({{5, "tour_server_wrong_status"}, {10, "tour_server_no_data"}})
      .firesOnFailure(event::refreshTourServerError);
  // The old matches are cleared before the answer is handled, and the event fires either way. A
  // refusal therefore leaves an empty list on screen instead of matches from an earlier request.
  // The handler fires nothing itself, which keeps this to one redraw.
  table.add(cmd::tourGetServerMatch, dealTourGetServerMatch)
      .before([] { model().tour.serverTourMatches.clear(); })
      .silent()
      .firesAlways(event::refreshTourMyRace);
  table.add(cmd::serTeamTourGetInfo, dealServerTeamTourGetInfo)
      .warns({{5, "tour_server_wrong_status"}, {10, "tour_server_no_data"}});
  table.add(cmd::serTeamTourGetMyMatch, dealServerTeamTourGetMyMatch).warns({{10, "tour_server_no_data"}});
}
