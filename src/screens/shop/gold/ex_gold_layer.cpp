/*
 * Trades diamonds for gold, singly or as a batch. The first layer redraws its price and gold on
 * the exGold event and sends requests, and the second asks for confirmation of a batch unless the
 * role has chosen to skip that question. Both read the count of exchanges made from the player's
 * system info, since the price depends on it. The batch popup hides its father's backdrop while
 * open and must show it again on closing.
 */
#include "screens/shop/gold/ex_gold_layer.h"

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/constants/player_vars.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"

namespace {

constexpr Color4 dim{0, 0, 0, 128};
constexpr Color batchColor{255, 48, 0};
constexpr int smallFont = 18;

int exchangesMade() { return client().player.systemInfo.goldExchanges; }
int roleId() { return client().getMyIntVar(var::dbId); }

/// Over the whole window, behind everything of the screen.
Node* addBackdrop(UILayer& screen) {
  // The rectangle starts at the window's origin turned into the screen's own coordinates, so it
  // covers the window wherever the layer stands. Depth -1 puts it behind.
  return Utility::addColorLayer(&screen, dim, Rect{screen.toLocal({}), Utility::getScreenSize()}, -1, Node::noTag);
}

}  // namespace

bool ExGoldLayer::init() {
  Middle::setFlurryEvent("click_exchange_gold");
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ExGold))) return false;
  backdrop_ = addBackdrop(*this);
  // Called by hand once, so that the numbers stand before the first event comes.
  event_refresh();
  onTap("btn_close", &ExGoldLayer::handleClose);
  onTap("btn_confirm", &ExGoldLayer::handleConfirm);
  onTap("btn_batch", &ExGoldLayer::handleBatch);
  listen(event::exGold, &ExGoldLayer::event_refresh);
  Utility::checkTeach(*this);
  return true;
}

// The price is that of the next exchange, worked out anew from the count made so far.
void ExGoldLayer::event_refresh() {
  Utility::refreshNodeWithString(node("icon_dia"), std::to_string(Utility::getExchangeGoldPrice(exchangesMade())), 5,
                                 engine::color::white, smallFont);
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(g_sys_iCountExGold), 5, engine::color::white,
                                 smallFont);
}

void ExGoldLayer::offerVip() {
  Utility::showConfirmCallFun(word("warningWord.plist", "exgold_no_times"), {*this, &ExGoldLayer::enterVip});
}

void ExGoldLayer::handleConfirm() {
  if (Utility::getCurLeftExGoldTimes() < 1) return offerVip();
  PlayerRequests::sendSystemExchangeGold();
}

void ExGoldLayer::handleBatch() {
  // The order matters: no exchanges left leads to the VIP offer, too few diamonds for even one
  // exchange to the money prompt, and only then does the saved choice decide between sending at
  // once and asking.
  if (Utility::getCurLeftExGoldTimes() < 1) return offerVip();
  if (Utility::getExchangeGoldPrice(exchangesMade()) > Utility::getCurDia()) return GlobalEvent::handleNotEnoughMoney();
  if (DataBase::readKeepBatch(roleId())) return PlayerRequests::sendSystemBatchGold();
  openPopupOn(*this, LayerId::ExGoldBatch);
}

void ExGoldLayer::enterVip() { openPopupOver(*this, LayerId::Vip); }

// The batch

bool ExGoldBatchLayer::init() {
  Middle::setFlurryEvent("click_exchange_gold_batch");
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ExGoldBatch))) return false;
  addBackdrop(*this);
  // Two backdrops of alpha 128 would let only about a quarter of the light through instead of
  // half.
  showBackdropOfFather(false);
  onTap("btn_close", &ExGoldBatchLayer::handleClose);
  onTap("btn_confirm", &ExGoldBatchLayer::handleConfirm);
  keep_.bindBox(*this, "btn_keep", Choice::tickBox());

  // As many of the batch as the diamonds pay for, each at its own price.
  const int diamonds = Utility::getCurDia();
  // With 10 diamonds and prices of 2, 4 and 6, the sum reaches 6 after two, and the third would
  // make 12, so the loop stops with counted 2 and total 6. If the first price is too high, both
  // stay 0.
  int total = 0, counted = 0;
  for (; counted < Utility::getExchangeGoldBatchCount(); ++counted) {
    // The price rises or stays by the number of exchanges made, so those counted here are added to
    // those already done.
    const int price = Utility::getExchangeGoldPrice(safeAdd(client().player.systemInfo.goldExchanges, counted));
    if (safeAdd(total, price) > diamonds) break;
    total = safeAdd(total, price);
  }
  Utility::refreshNodeWithString(node("icon_dia"), std::to_string(total), 5, batchColor, smallFont);
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(safeMultiply(counted, g_sys_iCountExGold)), 5,
                                 batchColor, smallFont);
  Utility::checkTeach(*this);
  return true;
}

// Does nothing when the popup was opened over another kind of layer, or over one without a
// backdrop.
void ExGoldBatchLayer::showBackdropOfFather(bool shown) {
  if (auto* father = dynamic_cast<ExGoldLayer*>(this->father()); father && father->backdrop())
    father->backdrop()->setVisible(shown);
}

void ExGoldBatchLayer::handleConfirm() {
  // The box is saved on confirmation alone, ticked or not. Closing the popup leaves the stored
  // choice as it was.
  DataBase::saveKeepBatch(roleId(), keep_.ticked());
  PlayerRequests::sendSystemBatchGold();
  handleClose();
}

// Both the close button and handleConfirm end here, so the father's backdrop comes back on either
// way out.
void ExGoldBatchLayer::handleClose() {
  showBackdropOfFather(true);
  UILayer::handleClose();
}
