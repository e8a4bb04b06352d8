/*
 * Asks the player to confirm a purchase and sends it only after that. Daily limits come from the
 * VIP allowance and the counts in the model, and a player at the limit may be led to the VIP
 * screen instead. payingFirst and sendCmd put the check of funds between the agreement and the
 * sending.
 */
#include "client/player/offers.h"

#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/tower/tower.h"
#include "client/tower/tower_requests.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/config/system.h"
#include "core/item_names.h"
#include "ui/prompt/prompts.h"

namespace Utility {
namespace {

// The 0 is a value for a mark in the text, not funds to be checked.
void offerVip(std::string_view key) { confirmPrice(key, Callback::unowned(GlobalEvent::enterVip), 0); }

}  // namespace

void sendCmd(CostType type, int amount, const Callback& send) {
  if (isCanSendCmd(type, amount)) send();
}

// The funds are compared when the callback runs, not when it is wrapped, so a balance that changes
// while the question is open still counts.
Callback payingFirst(Cost funds, Callback send) {
  return Callback::unowned([funds, send = std::move(send)] { sendCmd(funds.type, funds.amount, send); });
}

void showConfirmCallFunUseCard(int cardItemId, Callback onConfirm) {
  confirmPrice("use_card", std::move(onConfirm), getItemName(cardItemId));
}

void buyEnergy() {
  const int bought = model().player.systemInfo.energyBought;
  if (bought >= getVipTimes(VipAllowance::energyPurchases)) return offerVip("no_times");
  confirmPrice("buy_energy", Callback::unowned(PlayerRequests::sendSystemBuyHp), getBuyHpPrice(bought),
               g_sys_iEneryBuy);
}

void buyTowerTimes() {
  const int bought = model().tower.bcount;
  if (bought < getVipTimes(VipAllowance::towerPurchases)) {
    // The price grows with each purchase: after two today, the third costs three times the base
    // price.
    const int price = safeMultiply(bought + 1, g_tower_iPriceAddTimes);
    confirmPrice("tower_1", Callback::unowned(TowerRequests::sendTowerAddTimes), price);
  } else if (!model().session.chargeEnabled) {
    showWarningWithKey("tower_enter_no_times");
  } else if (!getHasMoreTimesVip(VipAllowance::towerPurchases)) {
    showWarningWithKey("no_times");
  } else {
    offerVip("tower_2");
  }
}

// The first ten exchanges rise in step, from one to ten times entry 0. After that the price is
// flat within a band: 10 to 29 used take entry 1, 30 to 49 entry 2, 50 to 199 entry 3, and 200 or
// more entry 4.
int getExchangeGoldPrice(int timesUsed) {
  if (timesUsed < 10) return safeMultiply(timesUsed + 1, valueAt(g_sys_vPriceExGold, 0));
  const int step = timesUsed < 30 ? 1 : timesUsed < 50 ? 2 : timesUsed < 200 ? 3 : 4;
  return valueAt(g_sys_vPriceExGold, step);
}

}  // namespace Utility
