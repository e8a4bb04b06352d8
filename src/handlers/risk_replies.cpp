/*
 * Keeps the model's risk state in step with the server and tells the screens about it. Handlers
 * first copy the run, the boost, the users or the queue out of a reply and then fire refresh
 * events, because listeners read the model. Replies that share content share small steps such as
 * updateRun, announceVisit and announceFinish. Two pushes merely show a message, while a third
 * replaces the boost. The registration at the end also chains shared steps directly where a
 * command needs no handler of its own.
 */
#include "handlers/risk_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/player/player_parsers.h"
#include "client/risk/risk.h"
#include "client/risk/risk_parsers.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/fights/fight.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

RiskUser readRunner(const Reply& entry) {
  return {.id = entry.integer(key::id), .icon = entry.integer(key::icon), .ride = entry.integer(key::ride)};
}

RiskBoostQueueUser readWaitingBooster(const Reply& entry) {
  return {.id = entry.integer(key::id), .name = entry.text(key::name), .icon = entry.integer(key::icon)};
}

// These entries carry the player's id under "uid", where waiting boosters use "id". No icon is
// read from them; it is set to 1.
RiskBoostQueueUser readBooster(const Reply& entry) {
  return {.id = entry.integer(key::uid), .name = entry.text(key::name), .icon = 1};
}

RiskBoostPrice readQueuePlace(const Reply& entry) {
  return {.id = entry.integer(key::id), .dia = entry.integer(key::dia)};
}

// Needs "gold" and "repu" in the reply. The finish reply and the finish push both use it, so their
// wording stays the same.
std::string finishText(const Reply& reply) {
  return word("warningWord.plist", "risk_finish", reply.integer(key::gold), reply.integer(key::repu));
}

// Expects the run under "info". It serves both as the first step of several handlers and as a
// complete handler for commands that change nothing else.
void updateRun(const Reply& reply) { updateRiskInfo(reply.object(key::info)); }

// Replaces the whole list, so a runner missing from the reply disappears from the model.
void updateRiskUsers(const Reply& reply) { model().risk.riskUsers = reply.list(key::list, readRunner); }

void announceVisit() {
  fire(event::refreshRiskInfo);
  fire(event::addEnterHelper, HelperGroup::Risk);
}

// Callers update the run first, since refreshRiskCall makes listeners look at it. The reply must
// also hold the new user list and both reward amounts.
void announceFinish(const Reply& reply) {
  updateRiskUsers(reply);
  Utility::showWarning(finishText(reply));
  fire(event::refreshRiskCall);
  fire(event::refreshRiskUsers);
}

// The player's run

void dealRiskGetInfo(const Reply& reply) {
  updateRun(reply);
  updateRiskBoostInfo(reply.object(key::boost));
  announceVisit();
}

void dealRiskGetUsers(const Reply& reply) {
  updateRiskUsers(reply);
  fire(event::refreshRiskUsers);
}

void dealRiskEnter(const Reply& reply) {
  // The screen copies the prices when it first hears of the run.
  updateRiskParams(reply.object(key::params));
  updateRun(reply);
  updateRiskBoostInfo(reply.object(key::boost));
  updateTuneIfSent(reply);
  announceVisit();
  // The same reply also holds the user list, so it is passed on as if it had answered
  // riskGetUsers. The list is therefore stored and announced after the run.
  dealRiskGetUsers(reply);
}

void dealRiskStart(const Reply& reply) {
  Utility::showInfoWithKey("risk_start");
  updateRun(reply);
  updateRiskUsers(reply);
  fire(event::refreshRiskInfo);
  fire(event::refreshRiskUsers);
}

void dealRiskFinish(const Reply& reply) {
  updateRun(reply);
  updateTuneIfSent(reply);
  announceFinish(reply);
}

// A speedup may or may not end the run, and the rewards tell which. A reply with gold 500 and repu
// 20 goes through announceFinish; one with neither, or with just one of them, only refreshes the
// call and leaves the user list as it was.
void dealRiskSpeedup(const Reply& reply) {
  updateRun(reply);
  if (reply.has(key::gold) && reply.has(key::repu)) {
    announceFinish(reply);
  } else {
    fire(event::refreshRiskCall);
  }
}

// Shows the rewards and leaves the model alone; the run itself changes with the replies that carry
// "info".
void dealReceiveRiskFinish(const Reply& push) { Utility::showInfo(finishText(push)); }

// Robberies

void dealRiskCheckUser(const Reply& reply) {
  const Reply info = reply.object(key::info);
  // The target is assigned as a whole, so nothing of a previously checked player remains when the
  // event fires.
  model().risk.riskTarget = {.id = info.integer(key::id),
                             .name = info.text(key::name),
                             .lv = info.integer(key::lv),
                             .ride = info.integer(key::ride),
                             .gold = info.integer(key::gold),
                             .repu = info.integer(key::repu),
                             .icon = info.integer(key::icon),
                             .robbed = info.integer(key::robbed)};
  fire(event::checkRiskUser);
}

void dealRiskRob(const Reply& reply) {
  // The run is stored before the fight is handed over, so it is already current when the replay
  // begins.
  updateRun(reply);
  replayFight(reply, fightRules::duel);
}

void dealReceiveRiskRobbed(const Reply& push) {
  Utility::showInfo(
      word("infoWord.plist", "risk_robbed", push.text(key::name), push.integer(key::gold), push.integer(key::repu)));
}

// The boost and its queue

void dealRiskBoost(const Reply& reply) {
  updateRiskBoostInfo(reply.object(key::boost));
  // With "open" set the player is taken to the queue; otherwise the boost just stored is shown on
  // the risk screen. One of the two events fires, not both.
  fire(reply.flag(key::open) ? event::enterBoostQueue : event::refreshRiskInfo);
}

void dealRiskGetQueueInfo(const Reply& reply) {
  RiskBoostQueueInfo& queue = model().risk.riskBoostQueue;
  // Users, places and count are all replaced together before the event, so the screen does not mix
  // an old list with a new count.
  queue.users = reply.list(key::users, readWaitingBooster);
  queue.sums = reply.list(key::sums, readQueuePlace);
  queue.cnt = reply.integer(key::cnt);
  fire(event::refreshBoostQueue);
}

void dealRiskOpenQueue(const Reply& reply) {
  // Adds the new place locally instead of waiting for the next full queue reply, which replaces
  // the list anyway. A reply without "id" adds nothing, yet the screen is still refreshed.
  if (reply.has(key::id)) model().risk.riskBoostQueue.sums.push_back(readQueuePlace(reply));
  fire(event::refreshBoostQueue);
}

void dealReceiveRiskInfoMultyMode(const Reply& push) {
  RiskBoostInfo& boost = model().risk.riskBoostInfo;
  // Assigning a fresh value resets the fields not named here, the timer among them. The timer must
  // therefore be started after this line, or its start would be wiped out.
  boost = {.users = push.list(key::users, readBooster)};
  // Counted from now, like every time that the server tells.
  boost.time.start(push.integer(key::time));
  fire(event::refreshRiskInfo);
  fire(event::refreshRiskUsersBoost);
}

}  // namespace
}  // namespace NetPort

void addRiskReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::riskEnter, dealRiskEnter);
  table.add(cmd::riskGetInfo, dealRiskGetInfo);
  table.add(cmd::riskGetUsers, dealRiskGetUsers);
  // Both commands lead to a new ride and are answered alike: the run is stored, the tune is
  // updated if sent, and code 8 gives a notice that nothing is left to refresh.
  for (const std::string_view newRide : {cmd::riskExplore, cmd::riskSummon}) {
    table.add(newRide, updateRun)
        .then(updateTuneIfSent)
        .fires(event::refreshRiskCall)
        .informs({{8, "risk_refresh_full"}});
  }
  table.add(cmd::riskBless, updateRun).fires(event::refreshRiskCall);
  table.add(cmd::riskStart, dealRiskStart);
  table.add(cmd::riskSpeedUp, dealRiskSpeedup);
  table.add(cmd::riskFinish, dealRiskFinish);
  // A push answers no request, so it is registered as having no result code to check.
  table.add(cmd::recRiskFinish, dealReceiveRiskFinish).readsNoCode();

  table.add(cmd::riskChkUser, dealRiskCheckUser).warns({{12, "risk_check_noexist"}});
  // The two refusals differ: 12 says that the target does not exist, 26 that there is nothing to
  // rob.
  table.add(cmd::riskRob, dealRiskRob).warns({{12, "risk_rob_noexist"}, {26, "risk_rob_empty"}});
  table.add(cmd::riskClearCd, updateRun).fires(event::refreshRiskCall);
  table.add(cmd::recRiskRob, dealReceiveRiskRobbed).readsNoCode();

  table.add(cmd::riskBoost, dealRiskBoost).warns({{26, "risk_boost_invalid"}});
  table.add(cmd::riskGetSummon, dealRiskGetQueueInfo);
  table.add(cmd::riskOpenSum, dealRiskOpenQueue).informs({{8, "risk_queue_full"}});
  // The queue shows the bid with its next refresh.
  table.add(cmd::riskAddDia).informs({{12, "risk_queue_no_exist"}});
  table.add(cmd::recGetSumUser, dealReceiveRiskInfoMultyMode);
}
