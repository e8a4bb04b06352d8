/*
 * Applies the replies about energy, gold exchange and login rewards. Most handlers go through
 * updateCounters, which passes the info object on to NetPort::updateSystemInfo and fires homeInfo,
 * and then add their own events. The two login rewards use updateLoginInfo instead, and the
 * amounts they show come from configuration.
 */
#include "handlers/allowance_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/player/player.h"
#include "client/player/player_parsers.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "widgets/rewards.h"

namespace {

void updateCounters(const Reply& reply) {
  NetPort::updateSystemInfo(reply.object(key::info));
  fire(event::homeInfo);
}

void dealSystemRecoverHp(const Reply& reply) { updateCounters(reply); }

void dealSystemGiveHp(const Reply& reply) {
  updateCounters(reply);
  fire(event::eatGiveHpCd);
}

void dealSystemBuyHp(const Reply& reply) {
  updateCounters(reply);
  fire(event::refreshHelper, HelperEntry::BuyEnergy);
}

// The caller supplies the amount to show, since its source differs: a single exchange uses the
// configured g_sys_iCountExGold, a batch the gold in the reply.
void finishExchange(const Reply& reply, int gold) {
  updateCounters(reply);
  Utility::showGetItem(RewardType::Gold, gold);
  fire(event::exGold);
  fire(event::refreshHelper, HelperEntry::ExchangeGold);
}

void dealSystemExchangeGold(const Reply& reply) { finishExchange(reply, g_sys_iCountExGold); }

void dealSystemBatchGold(const Reply& reply) { finishExchange(reply, reply.integer(key::gold)); }

void dealSystemLoginReward(const Reply& reply) {
  NetPort::updateLoginInfo(reply.object(key::info));
  fire(event::homeInfo);
  Utility::showGetItem(RewardType::Diamond, g_sys_iDiaInFirst3Login);
}

// One step picks the amount from all three lists, so their entries must stay aligned: changing the
// order of one would pair its amounts with the wrong step.
void showOnlineReward(int step) {
  Utility::showGains({{RewardType::Gold, valueAt(g_sys_vGoldLogin, step, 0)},
                      {RewardType::Diamond, valueAt(g_sys_vDiaLogin, step, 0)},
                      {RewardType::Coupon, valueAt(g_sys_vCouponLogin, step, 0)}});
}

void dealSystemInlineReward(const Reply& reply) {
  NetPort::updateLoginInfo(reply.object(key::info));
  fire(event::homeInfo);
  fire(event::loginReward);
  fire(event::refreshHelper, HelperEntry::LoginReward);
  // Reads the step from the model, so it has to follow updateLoginInfo. Placed earlier it could
  // show the reward of the step before this reply.
  showOnlineReward(model().player.loginInfo.onlineRewardStep);
}

}  // namespace

void addAllowanceReplies(ReplyTable& table) {
  table.add(cmd::sysRecoverHp, dealSystemRecoverHp);
  table.add(cmd::sysGiveHp, dealSystemGiveHp);
  table.add(cmd::sysBuyHp, dealSystemBuyHp);
  table.add(cmd::sysExGold, dealSystemExchangeGold);
  table.add(cmd::sysBatchGold, dealSystemBatchGold);
  table.add(cmd::sysLoginRwd, dealSystemLoginReward);
  table.add(cmd::sysInlineRwd, dealSystemInlineReward);
}
