/*
 * Copies the replies of the turn commands into model().turn, saves notices and rewards through
 * DataBase and fires the events that announce the change. The update functions handle one part of
 * a reply, and the deal functions chain them for commands whose reply carries several parts.
 * Notices and rewards are held twice, in a current list and in a saved one that keeps growing.
 * addTurnReplies ties the commands to these functions.
 */
#include "handlers/turn_replies.h"

#include <algorithm>

#include "client/cache/notices.h"
#include "client/client.h"
#include "client/lookup.h"
#include "client/player/player_parsers.h"
#include "client/turn/turn.h"
#include "client/turn/turn_parsers.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"

namespace {

TurnReward readSlot(const Reply& entry) {
  return {.rtype = entry.integer(key::rType), .col = entry.integer(key::col), .des = entry.text(key::des)};
}

TurnPrize readPrize(const Reply& entry) {
  return {.rtype = entry.integer(key::rType),
          .itid = entry.integer(key::itId),
          .cnt = entry.integer(key::cnt),
          .lv = entry.integer(key::lv),
          .col = entry.integer(key::col)};
}

MyTurnReward readMyPrize(const Reply& entry) {
  MyTurnReward prize{readPrize(entry), entry.flag(key::db), entry.flag(key::big)};
  // An entry may lack the icon; update then leaves the default in place.
  entry.update(key::icon, prize.icon);
  return prize;
}

void updateTurnInfo(const Reply& reply) {
  TurnInfo wheel{.type = reply.integer(key::type),
                 .rewards = reply.list(key::turns, readSlot),
                 .cnt = reply.integer(key::cnt),
                 .free = reply.integer(key::free)};
  const std::vector<int> draws = reply.integers(key::cnts);
  const std::vector<int> prices = reply.integers(key::vals);
  // Draws and prices come as parallel arrays, and stopping at the shorter one keeps both indexes
  // in range. With cnts 1, 10, 50 and vals 20, 180 the wheel gets the pairs 1 for 20 and 10 for
  // 180.
  for (std::size_t i = 0; i < std::min(draws.size(), prices.size()); ++i)
    wheel.divineTypes.push_back({draws[i], prices[i]});

  // Removing the old entry first keeps one wheel per type when a reply is repeated. wheel.type has
  // to be read here, before the wheel is moved from.
  removeBy(model().turn.turnInfos, &TurnInfo::type, wheel.type);
  model().turn.turnInfos.push_back(std::move(wheel));
  fire(event::refreshTurnInfo);
}

void updateTurnNotice(const Reply& reply) {
  TurnState& turn = model().turn;
  for (const Reply& entry : reply.objects(key::notice)) {
    const TurnNotice notice{readPrize(entry), entry.text(key::unm), entry.integer(key::type)};
    turn.turnNotices.push_back(notice);
    turn.savedTurnNotices.push_back(notice);
  }
  if (reply.array(key::notice)) fire(event::refreshTurnNotice);
  DataBase::saveAllTurnNotice();
}

void updateMyTurnReward(const Reply& reply) {
  TurnState& turn = model().turn;
  turn.myTurnRewards = reply.list(key::reward, readMyPrize);
  // The current rewards are replaced while the saved ones accumulate: a draw of 10 and then one of
  // 3 leaves 3 current and adds 13 to the saved.
  turn.savedTurnRewards.insert(turn.savedTurnRewards.end(), turn.myTurnRewards.begin(), turn.myTurnRewards.end());
  DataBase::saveMyAllTurnReward();
  fire(event::turnDivineSucceed);
}

void updateHoldings(const Reply& reply) {
  model().turn.itemCount = reply.integer(key::itCnt);
  NetPort::updateTuneIfSent(reply);
}

void dealTurnInit(const Reply& reply) {
  updateHoldings(reply);
  updateTurnInfo(reply);
  updateTurnNotice(reply);
}

void dealTurnGetNotice(const Reply& reply) {
  if (const Reply tune = reply.object(key::tune)) {
    NetPort::updateTuneNumInfo(tune);
    fire(event::refreshDivineButtons);
  }
  updateTurnNotice(reply);
}

void dealTurnDivine(const Reply& reply) {
  updateHoldings(reply);
  // The holdings and the count are stored before updateMyTurnReward fires the success event.
  NetPort::updateTurnDivineCount(reply);
  updateMyTurnReward(reply);
  updateTurnNotice(reply);
}

void dealTurnGetReward(const Reply& reply) {
  model().turn.collectedCount = reply.integer(key::rec);
  model().turn.itemCount = reply.integer(key::itCnt);
  fire(event::turnGetReward);
}

}  // namespace

void addTurnReplies(ReplyTable& table) {
  table.add(cmd::turnInit, dealTurnInit).silent();
  table.add(cmd::turnGetInfo, updateTurnInfo).silent();
  table.add(cmd::turnGetNotice, dealTurnGetNotice).silent();
  table.add(cmd::turnDivine, dealTurnDivine)
      .warns({{8, "divine_no_times"}})
      .silent()
      .firesOnFailure(event::turnDivineFail);
  table.add(cmd::turnGetReward, dealTurnGetReward).silent();
}
