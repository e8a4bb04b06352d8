/*
 * Stores replies about what a league does together in model().league, then fires the event of the
 * part that changed. Drum, lottery and spring replies all feed the same ext info, so they share
 * that state. Seats in the refining hall are matched against the member list, which therefore has
 * to be loaded before they can show real names. Some rows let the table fire the event, so that
 * their handler can be reused by another one that fires it differently.
 */
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/league/league.h"
#include "client/league/league_parsers.h"
#include "client/league/league_requests.h"
#include "client/tour/bracket_parsers.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/league/league_refusals.h"
#include "handlers/league/league_replies.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

LeagueLotteryReward readEgg(const Reply& entry) {
  return {.gold = entry.integer(key::gold), .dia = entry.integer(key::dia), .hp = entry.integer(key::hp)};
}

void dealLeagueGetExtInfo(const Reply& reply) { updateLeagueExtInfo(reply.object(key::info)); }

void dealLeagueDrum(const Reply& reply) {
  updateLeagueExtInfo(reply.object(key::info));
  fire(event::refreshLeagueDrum);
}

void dealLeagueLottery(const Reply& reply) {
  updateLeagueExtInfo(reply.object(key::info));
  // Replaces the eggs of the previous draw; they do not add up.
  model().league.leagueEggItems = reply.list(key::list, readEgg);
  fire(event::refreshLeagueLottery);
}

// The spring

void dealLeagueGetSpringInfo(const Reply& reply) {
  // Without an info object only uid is reset to 0, and the other spring fields keep their old
  // values, so uid has to be checked before they are used.
  if (const Reply spring = reply.object(key::info)) {
    updateLeagueSpringInfo(spring);
  } else {
    model().league.leagueSpringInfo.uid = 0;
  }
  fire(event::refreshLeagueSpring);
  // Fired in both branches, so the helper entry is also refreshed when there is no spring.
  fire(event::refreshHelper, HelperEntry::LeagueSpring);
}

void dealLeagueSummonSpring(const Reply& reply) {
  updateLeagueSpringInfo(reply.object(key::info));
  fire(event::refreshLeagueSpring);
}

void dealLeagueDrinkSpring(const Reply& reply) {
  // This reply names its two parts springInfo and extInfo, where the other spring replies use info
  // for the spring.
  updateLeagueSpringInfo(reply.object(key::springInfo));
  updateLeagueExtInfo(reply.object(key::extInfo));
  fire(event::refreshLeagueSpring);
}

// The refining hall

/// A seat names only its user; the face and the name come from the members as they are known now.
LeagueRefineMember readSeat(const Reply& entry) {
  LeagueRefineMember seat{.userid = entry.integer(key::userId), .status = entry.integer(key::status)};
  // Ids below 1 belong to no player. With user 42 among the members and 43 not, an entry for 0 is
  // named "NPC", 42 takes the member's icon and name, and 43 is named "NULL".
  if (seat.userid < 1) {
    seat.name = "NPC";
  } else if (const Found<LeagueMember> member = model().league.getLeagueMember(seat.userid)) {
    seat.icon = member->icon;
    seat.name = member->name;
  } else {
    seat.name = "NULL";
  }
  return seat;
}

// Seats are matched with members once, while being read; a later change in the member list shows
// up only after the next refining reply. It fires nothing itself, because its callers differ in
// the flag they send.
void updateLeagueRefineList(const Reply& reply) {
  model().league.leagueRefineMembers = reply.list(key::list, readSeat);
}

void dealLeagueJoinRefine(const Reply& reply) {
  updateLeagueRefineList(reply);
  // The flag passes on whether this join finished the refining; the rows that fetch the list or
  // call for members send false.
  fire(event::refreshLeagueRefine, reply.flag(key::finish));
}

// The war

void dealLeagueGetTourInfo(const Reply& reply) {
  LeagueState& state = model().league;
  // The whole struct is replaced, so a field that is not named here returns to its default.
  state.leagueTourInfo = {.season = reply.integer(key::season),
                          .cansign = reply.flag(key::canSign),
                          .issign = reply.flag(key::isSigned),
                          .isstart = reply.flag(key::isStart)};
  // Stages already known stay when the reply has no info, whereas the last-tour handler below
  // overwrites them each time.
  reply.update(key::info, state.leagueTourStages, readBracket);
  fire(event::refreshLeagueTourInfo);
}

void dealLeagueGetLastTour(const Reply& reply) {
  model().league.leagueTourStages = readBracket(reply.object(key::info));
  fire(event::refreshLeagueTourTable);
}

// Nothing is read from the reply: its success is enough to mark the league as signed up.
void dealLeagueSignTour() {
  model().league.leagueTourInfo.issign = true;
  fire(event::refreshLeagueTourInfo);
}

void warnSignedUpAlready() { Utility::showWarning(word("btnWord.plist", "btn_tour_apply - 2")); }

// Both line-up handlers go through here. The fetch also takes the list and fires the init event;
// the other one leaves the list in the model as it is and fires the update event.
void updateLineUpAuthor(const Reply& reply) {
  LeagueEmbattle& lineUp = model().league.leagueEmbattle;
  lineUp.emuid = reply.integer(key::emUid);
  lineUp.emtime = reply.integer(key::emTime);
}

void dealLeagueGetEmbattle(const Reply& reply) {
  updateLineUpAuthor(reply);
  reply.update(key::list, model().league.leagueEmbattle.list);
  fire(event::initLeagueEmbattle);
}

void dealLeagueEmbattle(const Reply& reply) {
  updateLineUpAuthor(reply);
  fire(event::updateLeagueEmbattle);
}

}  // namespace
}  // namespace NetPort

void addLeagueActivityReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::leaGetExtInfo, dealLeagueGetExtInfo).silent().always(LeagueRequests::sendLeagueGetInfo);
  table.add(cmd::leaDrum, dealLeagueDrum);
  table.add(cmd::leaLottery, dealLeagueLottery).firesOnFailure(event::leagueLotteryFail);

  table.add(cmd::leaGetSpringInfo, dealLeagueGetSpringInfo);
  table.add(cmd::leaSummonSpring, dealLeagueSummonSpring).warns({{5, "league_spring_summon"}});
  table.add(cmd::leaDrinkSpring, dealLeagueDrinkSpring)
      .warns({{5, "league_spring_null"}, {11, "league_spring_full"}, {26, "league_spring_drink"}});

  table.add(cmd::leaGetRefineList, updateLeagueRefineList).fires(event::refreshLeagueRefine, false);
  table.add(cmd::leaCallRefine, updateLeagueRefineList).fires(event::refreshLeagueRefine, false);
  table.add(cmd::leaJoinRefine, dealLeagueJoinRefine).warns({{8, "refine_full"}, {26, "refine_joined"}});

  table.add(cmd::leaGetTourInfo, dealLeagueGetTourInfo);
  table.add(cmd::leaGetLastTour, dealLeagueGetLastTour).warns({{10, "tour_no_data"}});
  // Code 26 needs a function, since its text comes from btnWord.plist and not from a warning key.
  addLeaderCommand(table, cmd::leaSignTour, dealLeagueSignTour).onCode(26, warnSignedUpAlready);
  table.add(cmd::leaGetEmbattle, dealLeagueGetEmbattle);
  table.add(cmd::leaEmbattle, dealLeagueEmbattle).warns({{5, "league_not_master"}, {25, "league_not_master"}});
}
