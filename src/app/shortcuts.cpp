// What many screens and handlers do alike: the part of `GlobalEvent` that prompts and opens.

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item_rules.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_requests.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/constants/player_vars.h"
#include "core/state/app_flags.h"
#include "platform/engine/scene/director.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"

namespace {

// `enter` is a plain function that belongs to no object, so the callback needs no owner whose
// lifetime it would have to follow.
void offer(std::string_view key, void (*enter)()) {
  Utility::showConfirmCallFun(word("warningWord.plist", key), Callback::unowned(enter));
}

/// A card that shows what an answer says, in place of the card of the answer before, which may still be open.
void popUpOn(Node* father, LayerId id, RouteArgument argument) {
  // Without a `father` the new card goes through openPopup, so the old one is looked for on the
  // running scene. If there is no scene either, nothing is closed.
  if (Node* under = father ? father : engine::director().runningScene()) closePopupsOn(*under, id);
  if (father) return openPopupOn(*father, id, PopupOpenStyle::Pop, std::move(argument));
  openPopup(id, PopupOpenStyle::Pop, std::move(argument));
}

}  // namespace

void GlobalEvent::enterCharge() { openPopup(LayerId::Charge); }

void GlobalEvent::enterVip() { openPopup(LayerId::Vip); }

void GlobalEvent::enterExGold() { openPopup(LayerId::ExGold); }

void GlobalEvent::enterMainMenu() { openScene(SceneId::MainMenu); }

void GlobalEvent::handleNotEnoughMoney() {
  if (g_isNoCharge) return Utility::showWarningWithKey("no_money_no_charge");
  offer("no_money", enterCharge);
}

void GlobalEvent::handleNotEnougDia(std::string_view key) {
  // With purchases off, the caller's `key` is ignored in favour of a fixed text that offers no way
  // to the top-up screen.
  if (g_isNoCharge) return Utility::showWarningWithKey("no_dia_no_charge");
  offer(key, enterCharge);
}

void GlobalEvent::handleNotEnoughGold(std::string_view key) {
  // Gold goes by the session's `chargeEnabled`, whereas the two shortages above go by
  // `g_isNoCharge`; changing one of the flags does not change the prompts that follow the other.
  if (!model().session.chargeEnabled) return Utility::showWarningWithKey("no_gold");
  offer(key, enterExGold);
}

void GlobalEvent::handleBuy(int productIndex, int friendId, int asker) {
  logLine("index = {}", productIndex);
  // This only asks for the order. `asker` travels with it, so that the screen can recognise its
  // own order once it is opened.
  PurchaseRequests::sendIapBuyAndroid(productIndex, friendId, asker);
}

void GlobalEvent::event_getproductid() {
  // The order is read from the shared purchase state, so the store is started for whichever one is
  // stored there at this moment. StoreOrders::startStore checks whose it is before it calls this.
  const PurchaseState& order = model().purchase;
  Middle::buyIAPRavo(order.iapItemId, order.iapProductId, order.iapOrderNo, model().getMyIntVar(var::dbId),
                     model().session.loginServerId, model().getMyStrVar(var::nickname),
                     model().getMyIntVar(var::level));
}

// The card's content is taken from the model at the time of the call, so the answer must be stored
// there first.
void GlobalEvent::showRoleInfoLayer(Node* father) { popUpOn(father, LayerId::RoleInfo, model().player.inspectedUser); }

void GlobalEvent::showRoleInfo2Layer(Node* father) { popUpOn(father, LayerId::RoleInfo2, model().battle.shownHero); }

void GlobalEvent::showBoxInfo(int boxId) {
  // A box that is held already is shown without asking the server. For any other, this call shows
  // nothing itself; event_showBoxInfo can do so after the arrival.
  if (ItemRef box = model().bag.getBoxItemById(boxId)) {
    Utility::createItemInfoLayer(nullptr, std::move(box));
  } else {
    BagRequests::sendItemGetBox(boxId);
  }
}

void GlobalEvent::event_showBoxInfo() {
  const ItemList& boxes = model().bag.boxItems;
  // The last element counts as the newest, which holds as long as fetched boxes are appended to
  // the list.
  if (!boxes.empty()) Utility::createItemInfoLayer(nullptr, boxes.back());
}

void GlobalEvent::sellItemConfrim(int position) {
  // `position` is captured by value because the confirmation may come after this function has
  // returned, when a reference would dangle.
  const auto sell = [position] { BagRequests::sendEquSell(position); };
  if (!Utility::isReinforceOrGem(position)) return sell();
  Utility::confirmPrice("confrim_sell", Callback::unowned(sell), 0);
}
