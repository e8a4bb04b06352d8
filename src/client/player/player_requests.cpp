/*
 * Sends the player's own commands: login and home data, daily rewards, energy, gold exchange and
 * developers' tests. Some log an event first, with counts from the model as they stood before the
 * reply. No limit, price or balance is checked here. For energy that is done in Utility::buyEnergy
 * and Utility::offerEnergy, which pass sendSystemBuyHp as the action to run on agreement.
 */
#include "client/player/player_requests.h"

#include "client/client.h"
#include "client/player/player.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"

void PlayerRequests::sendSystemInit(int lastNoticeId) {
  // The review flag is sent as false on every call.
  send(cmd::sysInit, {{key::nid, lastNoticeId}, {key::review, false}});
}

void PlayerRequests::sendSystemEnterHome() { send(cmd::sysEnterHome); }
void PlayerRequests::sendSystemGetInfo() { send(cmd::sysGetInfo); }
void PlayerRequests::sendSystemGetBuff() { send(cmd::sysGetBuff); }
void PlayerRequests::sendSystemTeach(int step) { send(cmd::sysTeach, {{key::step, step}}); }

void PlayerRequests::sendSystemCheckUser(int uid) {
  Middle::setFlurryEvent("system_check_user");
  send(cmd::sysCheckUser, {{key::uid, uid}});
}

void PlayerRequests::sendSystemGetRank(int lastRank) { send(cmd::sysGetRank, {{key::lastRank, lastRank}}); }

void PlayerRequests::sendSystemInlineReward() {
  // What the event calls "days" is the reward step, which counts from 0.
  Middle::setFlurryEvent("system_get_inlinereward", "days", model().player.loginInfo.onlineRewardStep);
  send(cmd::sysInlineRwd);
}

void PlayerRequests::sendSystemLoginReward() {
  Middle::setFlurryEvent("system_get_diamondreward");
  send(cmd::sysLoginRwd);
}

void PlayerRequests::sendSystemRecoverHp() { send(cmd::sysRecoverHp); }

void PlayerRequests::sendSystemGiveHp() {
  Middle::setFlurryEvent("system_get_hpreward");
  send(cmd::sysGiveHp);
}

void PlayerRequests::sendSystemBuyHp() {
  // The count excludes the purchase being made, so the first of the day is logged as 0.
  Middle::setFlurryEvent("system_buy_hp", "count", model().player.systemInfo.energyBought);
  send(cmd::sysBuyHp);
}

void PlayerRequests::sendSystemExchangeGold() {
  Middle::setFlurryEvent("system_exchange_gold", "count", model().player.systemInfo.goldExchanges);
  send(cmd::sysExGold);
}

// Carries no count: the batch size that Utility::getExchangeGoldBatchCount works out is not sent.
void PlayerRequests::sendSystemBatchGold() { send(cmd::sysBatchGold); }

void PlayerRequests::sendTestChallenge(int uid, std::string_view name, int icon) {
  send(cmd::testChallenge, {{key::uid, uid}, {key::name, name}, {key::icon, icon}});
}

void PlayerRequests::sendTestLeagueTour() { send(cmd::testLeagueTour); }
void PlayerRequests::sendTestTour() { send(cmd::testTour); }
void PlayerRequests::sendTestScuffle() { send(cmd::testScuffle); }

void PlayerRequests::sendSystemBackReward() { send(cmd::sysBackReward); }
