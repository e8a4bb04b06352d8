/*
 * Turns the server's manor replies into model state and events. addManorReplies binds the commands
 * to handlers, which typically write to the shared ManorInfo, or to the lists beside it in
 * model().manor, and then fire the event that announces the change. holdManor and leaveManor are
 * the two state changes that the handlers share. In the replies to occupying, defending and
 * inspiring, a missing "num" means that the manor has changed hands, so the player is taken off it
 * and told.
 */
#include "handlers/manor_replies.h"

#include <algorithm>

#include "client/client.h"
#include "client/manor/manor.h"
#include "client/manor/manor_requests.h"
#include "client/player/costs.h"
#include "core/checked.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "core/game_time.h"
#include "core/item_ids.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

ManorInfo& manor() { return model().manor.manorInfo; }

ManorNotice createManorNotice(const Reply& notice) {
  return {.leaname1 = notice.text(key::leaName1),
          .uname1 = notice.text(key::uName1),
          .num1 = notice.integer(key::num1),
          .leaname2 = notice.text(key::leaName2),
          .uname2 = notice.text(key::uName2),
          .num2 = notice.integer(key::num2),
          .manorid = notice.integer(key::manorId),
          .succ = notice.flag(key::succ),
          .attack = notice.flag(key::attack)};
}

// The local time of arrival is kept beside the server's time, so that a reader can tell how old
// that value has become.
ManorOccupyInfo readLeagueHolding(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .uname = entry.text(key::uName),
          .time = entry.integer(key::time),
          .recvTime = Utility::getCurrentTime()};
}

ManorOccupyInfo readHolding(const Reply& entry) {
  return {.id = entry.integer(key::id), .leaname = entry.text(key::leaName), .uname = entry.text(key::uName)};
}

// The server sends the coat as an item id, while the icon is a look, hence the conversion.
ManorUserInfo readGuard(const Reply& entry) {
  return {.id = entry.integer(key::id), .icon = itemId::coatLookOf(entry.integer(key::cid))};
}

// Rebuilds one row for each of the types 1 to 7, so types the server leaves out still have a row.
// With {type 2, num 3}, {type 2, num 4} and {type 9, num 5}, the row of type 2 ends at 4, type 9
// finds no row and is skipped, and the total is 4 if the other rows stay at zero.
void countLeagueManors(const ReplyArray& holdings) {
  constexpr int manorTypes = 7;
  ManorInfo& info = manor();
  info.leagueManors.clear();
  for (int type = 1; type <= manorTypes; ++type) info.leagueManors.push_back({.type = type});
  for (const Reply& holding : holdings.objects()) {
    // Points into leagueManors, so the list must not grow inside this loop.
    LeagueManor* held = findBy(info.leagueManors, &LeagueManor::type, holding.integer(key::type));
    if (held) held->num = holding.integer(key::num);
  }

  // Summed afterwards, so that a type that is listed twice counts once.
  info.leagueManorTotal = 0;
  for (const LeagueManor& held : info.leagueManors) info.leagueManorTotal = safeAdd(info.leagueManorTotal, held.num);
}

// Without the array the former counts stay, but the event is fired all the same.
void updateLeagueManorList(const Reply& reply) {
  if (const ReplyArray holdings = reply.array(key::leaManor)) countLeagueManors(holdings);
  fire(event::manorLeague);
}

void updateCoolDown(const Reply& reply) { manor().cdtime.start(reply.integer(key::cdTime)); }

// The two counters of tries travel together here. Replies that carry "num" alone leave addnum as
// it was.
void updateTries(const Reply& reply) {
  manor().num = reply.integer(key::num);
  manor().addnum = reply.integer(key::addNum);
}

void updatePlace(const Reply& reply) {
  manor().manorid = reply.integer(key::manorId);
  manor().type = reply.integer(key::type);
  manor().cid = reply.integer(key::cid);
}

// Needs manorid to be set already. The player's own coat is shown at the manor; as cid holds an
// item id, the look in the player's variables is turned back into one.
void holdManor() {
  manor().status = ManorStatus::Holding;
  manor().cid = itemId::ofCoatLook(model().getMyIntVar(var::icon));
}

// Zeroing manorid matters beyond this function, because dealManorOccupy tests it to choose its
// event. The type, cid and tries keep their last values.
void leaveManor() {
  manor().status = ManorStatus::None;
  manor().manorid = 0;
}

void sayManorChangedHands() { Utility::showInfoWithKey("manor_info_change"); }

// Exploring

void dealManorGetInfo(const Reply& reply) {
  updateTries(reply);
  updateCoolDown(reply);
  manor().status = static_cast<ManorStatus>(reply.integer(key::status));
  updatePlace(reply);
  // Stored before manorGetInfo is fired, as are the tries, the cool-down, the status and the
  // place, so that listeners find them up to date. The league's counts and the notices follow with
  // events of their own.
  model().manor.manorStart = reply.integer(key::start);
  fire(event::manorGetInfo);
  updateLeagueManorList(reply);
  // Replaces the whole list, whereas dealManorOccupy puts a single new notice in front of it.
  manor().notices = reply.list(key::notice, createManorNotice);
  fire(event::manorNotice);
}

void dealManorExplore(const Reply& reply) {
  manor().status = ManorStatus::Found;
  updatePlace(reply);
  fire(event::manorExploreSucceed);
}

// Adding tries changes neither place nor status, so the counters are all that is read.
void dealManorAddExplore(const Reply& reply) {
  updateTries(reply);
  fire(event::manorGetInfo);
}

void dealManorClearCD(const Reply& reply) {
  updateCoolDown(reply);
  fire(event::manorGetInfo);
}

// At a manor. When it has changed hands since it was found, the try is not spent and the reply has no "num".

void updateOccupation(const Reply& reply) {
  constexpr int heldByOwnLeague = 2;
  if (!reply.update(key::num, manor().num)) {
    leaveManor();
    sayManorChangedHands();
    return;
  }
  manor().manorid = reply.integer(key::manorId);
  if (manor().manorid == 0) return leaveManor();
  holdManor();
  // Set here because the reply's type is not read. holdManor leaves the type alone, as
  // dealManorDefend keeps the one already known.
  manor().type = heldByOwnLeague;
}

// updateOccupation has to come first, since the choice of event at the end rests on the manorid it
// leaves behind.
void dealManorOccupy(const Reply& reply) {
  updateOccupation(reply);
  updateCoolDown(reply);
  updateLeagueManorList(reply);
  if (const Reply notice = reply.object(key::notice)) {
    // The newest notice goes to the front, ahead of those that dealManorGetInfo loaded.
    manor().notices.insert(manor().notices.begin(), createManorNotice(notice));
    fire(event::manorNotice);
  }
  // When a battle is replayed, neither event is fired from here. Otherwise a manorid of 0 sends
  // the player back to exploring, and another id shows the manor held.
  if (!NetPort::replayBattleResult(reply))
    fire(manor().manorid == 0 ? event::manorExploreSucceed : event::manorGetInfo);
}

// A reply with "num" keeps the player at the manor, whose id and type are already in the model.
// Without it the player is removed. The cool-down is read in both cases.
void dealManorDefend(const Reply& reply) {
  if (reply.update(key::num, manor().num)) {
    holdManor();
    fire(event::manorGetInfo);
  } else {
    leaveManor();
    fire(event::manorExploreSucceed);
    sayManorChangedHands();
  }
  updateCoolDown(reply);
}

// Ends with the player away from the manor in both branches. The difference is whether there is a
// reward to show, in currency and value, or a message that the manor changed hands.
void dealManorInspire(const Reply& reply) {
  if (reply.update(key::num, manor().num)) {
    manor().currency = reply.integer(key::currency);
    manor().value = reply.integer(key::value);
    // The map plays the reward at the manor, so the player leaves only afterwards.
    fire(event::manorInspire);
    leaveManor();
  } else {
    leaveManor();
    sayManorChangedHands();
    fire(event::manorExploreSucceed);
  }
  updateCoolDown(reply);
}

void dealManorExit(const Reply& reply) {
  manor().num = reply.integer(key::num);
  updateCoolDown(reply);
  leaveManor();
  fire(event::manorExploreSucceed);
}

// Takes no reply: giving up changes the place alone, and the tries and cool-down stay as they
// were.
void dealManorGiveUp() {
  leaveManor();
  fire(event::manorExploreSucceed);
}

// Lists

void dealManorLeaInfo(const Reply& reply) {
  ManorState& state = model().manor;
  state.leagueManorNum = reply.integer(key::num);
  state.leagueManorMax = reply.integer(key::max);
  state.leagueManorRec = reply.flag(key::rec);
  state.leagueOccupied = reply.list(key::list, readLeagueHolding);
  // Ascending by manor id, so the order shown does not depend on the order in which the server
  // lists them.
  std::ranges::sort(state.leagueOccupied, {}, &ManorOccupyInfo::id);
  fire(event::manorLeagueList);
}

void dealManorGetReward(const Reply& reply) {
  model().manor.leagueManorNum = reply.integer(key::num);
  // The handler marks the reward as taken itself, without reading a flag from the reply. The next
  // dealManorLeaInfo overwrites it with the server's own.
  model().manor.leagueManorRec = true;
  fire(event::manorLeagueGetReward);
}

void dealManorManorInfo(const Reply& reply) {
  model().manor.allOccupied = reply.list(key::list, readHolding);
  fire(event::manorAll);
}

void dealManorUserList(const Reply& reply) {
  model().manor.manorUserList = {.leaname = reply.text(key::leaName),
                                 .uid = reply.integer(key::uid),
                                 .uname = reply.text(key::uName),
                                 .users = reply.list(key::list, readGuard)};
  fire(event::manorLeagueUserList);
}

void dealManorUserInfo(const Reply& reply) {
  NetPort::showFighter(BattleResults::getBattleHeroFromObj(reply.object(key::hero)));
}

void dealManorMonsterInfo(const Reply& reply) {
  NetPort::showFighter(BattleResults::getBattleHeroFromObj(reply.object(key::monster)));
}

// Refusals

void catchUpWithTheMap() {
  ManorRequests::sendManorGetInfo();
  sayManorChangedHands();
}

/// A command that needs the manors to be open, and the player to be in a league.
ReplyRoute& addMove(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  // Returns the new row, so that the caller can chain further codes and a failure event onto it.
  return table.add(command, std::move(handler)).warns({{1, "explore_not_open"}}).informs({{5, "league_not_member2"}});
}

}  // namespace

void addManorReplies(ReplyTable& table) {
  table.add(cmd::manorGetInfo, dealManorGetInfo);
  // Codes 11 and 12 are added to the two that addMove has already bound.
  addMove(table, cmd::manorExplore, dealManorExplore)
      .warns({{11, "explore_cd"}, {12, "explore_no_times"}})
      .firesOnFailure(event::manorExploreFail);
  addMove(table, cmd::manorAddExplore, dealManorAddExplore);
  addMove(table, cmd::manorClearCd, dealManorClearCD);

  addMove(table, cmd::manorOccupy, dealManorOccupy)
      .onCode(27, Utility::offerEnergy)
      .firesOnFailure(event::manorOccupyFail);
  addMove(table, cmd::manorDefend, dealManorDefend).firesOnFailure(event::manorDefendFail);
  addMove(table, cmd::manorInspire, dealManorInspire).firesOnFailure(event::manorInspireFail);
  // Exit and give-up are added without addMove, which would tie code 5 to the league message. For
  // giving up, code 5 leads to catchUpWithTheMap instead.
  table.add(cmd::manorExit, dealManorExit).warns({{1, "explore_not_open"}}).firesOnFailure(event::manorExitFail);
  table.add(cmd::manorGiveUp, dealManorGiveUp)
      .warns({{1, "explore_not_open"}})
      .onCode(5, catchUpWithTheMap)
      .firesOnFailure(event::manorGiveUpFail);

  table.add(cmd::manorLeaInfo, dealManorLeaInfo).warns({{5, "league_not_member2"}});
  // Here code 1 has the same league message as code 5, unlike in the rows above, where 1 stands
  // for manors that are not open.
  table.add(cmd::manorGetReward, dealManorGetReward)
      .warns({{1, "league_not_member2"},
              {5, "league_not_member2"},
              {10, "manor_getreward_null"},
              {26, "manor_getreward_duplicate"}});
  table.add(cmd::manorManorInfo, dealManorManorInfo);
  table.add(cmd::manorUserList, dealManorUserList).onCode(10, catchUpWithTheMap);
  table.add(cmd::manorUserInfo, dealManorUserInfo).warns({{12, "manor_userinfo_err"}});
  table.add(cmd::manorMonsterInfo, dealManorMonsterInfo);
}
