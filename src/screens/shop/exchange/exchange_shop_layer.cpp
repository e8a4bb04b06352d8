/*
 * Runs the exchange shop, a pop-up with tabs for reputation, coupon and warrior goods and one for
 * typing a code. init builds the counts, the lists and the code box before it registers listeners
 * and asks for goods; the answers come as events that refill the lists from client(). A tap on a
 * goods button goes through handleExchange to offerAt, which gathers the shortages, the price and
 * the request; a warning or a confirmation follows. Tabs are tied to widgets by number, so the
 * values of ExchangeTab must agree with the names in the layout.
 */
#include "screens/shop/exchange/exchange_shop_layer.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/door/door.h"
#include "client/door/door_requests.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/player/offers.h"
#include "client/player/system_buff.h"
#include "client/player/wallet.h"
#include "client/shop/shop_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/text/edit_box.h"
#include "screens/shop/exchange/exchange_layer.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/shop_goods.h"

namespace {

constexpr std::string_view codeBox = "npc-choose/input_bg2.png";
/// What the warrior goods cost.
constexpr std::string_view warriorPointsPicture = "public/icon_xingshi.png";
// Counts the code tab too, although that one has no goods list. It bounds the loops over lists_
// and over the numbered widgets btn_shop0 to btn_shop3.
constexpr int tabCount = 4;
constexpr float inputHeight = 61;
constexpr int inputZ = 4;
/// The warrior goods wait a moment, so that the pop-up shows first.
constexpr float warriorAskDelay = 0.1f;

int tabIndex(ExchangeTab tab) { return static_cast<int>(tab); }

// Read afresh at each call; it decides whether the warrior tab is shown and whether its goods are
// asked for.
bool doorIsOn() { return client().systemBuff.door; }

/// Shown, but still tappable, where the player cannot pay: the tap explains why.
void greyUnless(UILayer& cell, bool affordable) {
  if (affordable) return;
  // Only the picture changes. The tap handler stays, so handleExchange can still show its warning;
  // a node that is not a Sprite is left as it is.
  if (auto* button = dynamic_cast<Sprite*>(cell.node("btn_exchange"))) Utility::setSpriteGrayTexture(button);
}

int warriorPoints() { return client().getMyIntVar(var::warrior); }

// Gives a pointer into the list, or null for an index outside it: with 3 goods, 0 to 2 are found
// and -1 or 3 give null. The pointer holds only until the list changes. For a list of ItemRef it
// points at the reference, hence the double dereference in offerAt.
template <class List>
auto at(const List& list, int index) -> decltype(&list[0]) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void ExchangeShopLayer::preload(PreloadList& list) {
  preloadExchangeGoods(list);
  list.addLayout(routeTable().layoutOf(LayoutId::TombExchangeGood));
  list.addImages({std::string(codeBox), std::string(warriorPointsPicture), std::string(ActionCallFun::selectedTab),
                  std::string(ActionCallFun::unselectedTab)});
}

bool ExchangeShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ExchangeShop))) return false;
  coverFather();
  onTap("btn_close", &ExchangeShopLayer::handleClose);
  onTap("btn_excode", &ExchangeShopLayer::handleExcode);
  bindTabs();
  placeCodeForm();

  // The counts first show what the client already knows; the listeners set up in initLayer keep
  // them current.
  event_refreshReputation();
  event_refreshRepuCoin();
  event_refreshCouponCount();
  event_refreshWarrior();

  // The placeholder only marks where the lists go. They are given its parent rather than the
  // placeholder itself, which is hidden.
  Node* placeholder = node("scroll_bg");
  placeholder->setVisible(false);
  // One list for each kind of goods, all in the same place with one visible at a time. The code
  // tab gets none, which is why doClickBtn tests the entry before using it.
  for (const ExchangeTab tab : {ExchangeTab::Reputation, ExchangeTab::Coupon, ExchangeTab::Warrior}) {
    ScrollList* list = addListOver(placeholder, {.parent = placeholder->parent()});
    list->setVisible(tab == ExchangeTab::Reputation);
    lists_[tabIndex(tab)] = list;
  }

  node("layer_code")->setVisible(false);
  code_ = addEditBoxOver(node("input_bg"),
                         {.background = codeBox, .hint = word("shopWord.plist", "input_code"), .height = inputHeight});
  code_->setZ(inputZ);
  // Comes after the lists and the code box, since the handlers registered there use both without a
  // null check.
  initLayer();
  // Selecting a tab shows and hides the lists and the code form, so it waits until they are built.
  setClickBtn(firstTab_);
  Utility::checkTeach(*this);
  return true;
}

void ExchangeShopLayer::bindTabs() {
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  // The index is captured by value and becomes the tab. A tap on btn_shop2, for example, opens the
  // tab whose value is 2, the code form's.
  for (int index = 0; index < tabCount; ++index)
    addTab(fmt::format("btn_shop{}", index), look, [this, index] { doClickBtn(static_cast<ExchangeTab>(index)); });
}

/// The code form's button is there only where the build sells anything; without the door's shop it takes the warrior
/// tab's place.
void ExchangeShopLayer::placeCodeForm() {
  Node* codeTab = node("btn_shop2");
  codeTab->setVisible(!g_isNoCharge);
  Node* warriorTab = node("btn_shop3");
  warriorTab->setVisible(doorIsOn());
  node("layer_warrior")->setVisible(doorIsOn());
  if (doorIsOn()) return;
  // Reached only while the warrior tab is hidden, so the two buttons do not overlap.
  codeTab->setPosition(warriorTab->position());
}

void ExchangeShopLayer::initLayer() {
  listen(event::exchange, &ExchangeShopLayer::event_refresh);
  listen(event::refreshRepuCoin, &ExchangeShopLayer::event_refreshRepuCoin);
  listen(event::refreshCoupon, &ExchangeShopLayer::event_refreshCouponCount);
  listen(event::refreshCode, &ExchangeShopLayer::event_refreshCode);
  listen(event::doorGetShop, &ExchangeShopLayer::event_warriorShop);
  listen(event::refreshRoleInfo, &ExchangeShopLayer::event_refreshWarrior);
  listen(event::eventKeyArchItemGot, &ExchangeShopLayer::event_archItemGot);
  ShopRequests::sendItemCouponShop();
  // Without the door no request is sent, and the warrior list stays empty behind its hidden tab.
  if (doorIsOn())
    runAction(act::sequence(act::delay(warriorAskDelay), act::call([] { DoorRequests::sendDoorGetShop(); })));
}

void ExchangeShopLayer::setClickBtn(ExchangeTab tab) {
  // A tap reaches doClickBtn through addTab; a tab chosen by code must also have its button marked
  // as selected, which happens here.
  selectedInTouchGroup(fmt::format("btn_shop{}", tabIndex(tab)));
  doClickBtn(tab);
}

void ExchangeShopLayer::doClickBtn(ExchangeTab tab) {
  // Stored first, because soonToOpen reads tab_ further down.
  tab_ = tab;
  for (int index = 0; index < tabCount; ++index) {
    // List, title and content share the tab's number: for tab 1, entry 1, lab_title_1 and
    // lab_content_1 are shown and the other numbers are hidden.
    if (lists_[index]) lists_[index]->setVisible(index == tabIndex(tab));
    setVisible(fmt::format("lab_title_{}", index), index == tabIndex(tab));
    setVisible(fmt::format("lab_content_{}", index), index == tabIndex(tab));
  }
  soonToOpen();
  node("layer_code")->setVisible(tab == ExchangeTab::Code);
}

void ExchangeShopLayer::soonToOpen() {
  // Depends on both the open tab and the goods, so it is worked out again on a change of tab and
  // on event::exchange. It also shows while the list is still empty before an answer.
  node("lab_soon_to_open")->setVisible(tab_ == ExchangeTab::Reputation && client().shop.reputationShopItems.empty());
}

// The goods

void ExchangeShopLayer::event_refresh() {
  event_refreshCouponCount();
  soonToOpen();
  // Both lists are refilled whichever tab is open, so changing tabs needs no request. The warrior
  // goods have an event of their own.
  fillGoodsRows(*lists_[tabIndex(ExchangeTab::Reputation)], static_cast<int>(client().shop.reputationShopItems.size()),
                [this](int index) { return createRepuItem(index); });
  fillGoodsRows(*lists_[tabIndex(ExchangeTab::Coupon)], static_cast<int>(client().shop.couponShopItems.size()),
                [this](int index) { return createCouponItem(index); });
}

void ExchangeShopLayer::event_warriorShop() {
  event_refreshWarrior();
  fillGoodsRows(*lists_[tabIndex(ExchangeTab::Warrior)], static_cast<int>(client().door.doorShop.size()),
                [this](int index) { return createWarriorItem(index); });
}

Owned<UILayer> ExchangeShopLayer::createRepuItem(int index) {
  const ItemRef goods = client().shop.reputationShopItems.at(index);
  auto cell = goodsCell();
  cell->setText("lab_title", goods->sName);
  Node* icon = Utility::addChildInCenterPos(cell->node("icon_bg"), Utility::getIconSprite(*goods));
  showPriceInPlaceOfName(*cell, reputationPicture, {5, 0}, goods->iPrice);
  // The grey look follows the reputation that the goods require, not their price in coins. With
  // iReq 500 and a reputation of 400 the button is grey; a shortage of coins alone shows only as a
  // warning at the tap.
  greyUnless(*cell, Utility::getCurRep() >= goods->iReq);
  cell->onTap("btn_exchange", [this, index] { handleExchange(ExchangeTab::Reputation, index); });
  if (icon) {
    // Captures the goods themselves, so the details opened are those of the cell that was tapped,
    // without another look at the list.
    lists_[tabIndex(ExchangeTab::Reputation)]->addTouchCallFunc(icon, [this, goods] {
      Utility::createItemInfoLayer(this, goods, {.reputationView = true, .equipmentSet = Utility::getCurSet()});
    });
  }
  return cell;
}

Owned<UILayer> ExchangeShopLayer::createCouponItem(int index) {
  const ItemRef goods = client().shop.couponShopItems.at(index);
  auto cell = goodsCell();
  cell->setText("lab_title", goods->sName);
  Node* icon = Utility::addChildInCenterPos(cell->node("icon_bg"), Utility::getIconSprite(*goods));
  showPriceInPlaceOfName(*cell, couponPicture, {20, 0}, goods->iPrice);
  cell->onTap("btn_exchange", [this, index] { handleExchange(ExchangeTab::Coupon, index); });
  if (icon) {
    lists_[tabIndex(ExchangeTab::Coupon)]->addTouchCallFunc(
        icon, [this, goods] { Utility::createItemInfoLayer(this, goods, {.equipmentSet = Utility::getCurSet()}); });
  }
  return cell;
}

Owned<UILayer> ExchangeShopLayer::createWarriorItem(int index) {
  const ArchShopData goods = client().door.doorShop.at(index);
  // The cell comes from a shared helper together with its icon, and the second argument tells it
  // whether the points cover the price.
  auto [cell, icon] = Utility::tombGoodsCell(goods, warriorPoints() >= goods.price);
  Node* price = cell->node("lab_name");
  // Unlike the other goods, lab_name stays visible here, and the currency's picture is put 5 to
  // its left.
  piece::put(*price->parent(), Sprite::createOrEmpty(Utility::getImagePath(warriorPointsPicture)), {1, 0.5f},
             price->position() + Point{-5, 0})
      ->setScale(0.6f);
  cell->onTap("btn_exchange", [this, index] { handleExchange(ExchangeTab::Warrior, index); });
  if (icon) {
    lists_[tabIndex(ExchangeTab::Warrior)]->addTouchCallFunc(icon, [this, id = goods.id] {
      // Noted before the details are asked for, so that event_archItemGot can recognise the
      // answer.
      askedItemId_ = id;
      Utility::preShowItemInfo(id, this);
    });
  }
  // The move must be written out: a name from a structured binding is not moved from implicitly on
  // return.
  return std::move(cell);
}

/// The details of goods that were not known here come later, and only the screen that asked opens them.
void ExchangeShopLayer::event_archItemGot(const ItemRef& item) {
  // 0 means that nothing is awaited. An empty item or one with another id is ignored and leaves
  // the wait in place.
  if (!item || askedItemId_ == 0 || item->iItemId != askedItemId_) return;
  // Ends the wait, so a repeated event for the same item does not open a second pop-up.
  askedItemId_ = 0;
  Utility::createItemInfoLayer(this, item);
}

// Exchanging. The confirmation keeps the shop id, so that a list that changes meanwhile cannot swap the goods.

namespace {

/// One exchange of a tab: what stops it here, and what is confirmed and sent.
struct ExchangeOffer {
  /// The first warning whose shortage holds is shown, and nothing is sent.
  std::vector<std::pair<bool, std::string>> shortages;
  std::string_view confirmKey;
  int price = 0;
  std::string name;
  // Holds just an id by value, so it stays usable after the offer, and the list it was read from,
  // have changed.
  std::function<void()> send;
};

std::string warningText(std::string_view key) { return word("warningWord.plist", key); }

// Copies all that the exchange needs out of the client's list at the moment of the tap. Gives
// nothing for an index that is no longer in the list and for the code tab, which sells no goods.
std::optional<ExchangeOffer> offerAt(ExchangeTab tab, int index) {
  switch (tab) {
    case ExchangeTab::Reputation: {
      const ItemRef* goods = at(client().shop.reputationShopItems, index);
      if (!goods) return std::nullopt;
      const EmhItem& item = **goods;
      // The order of the shortages matters. With iReq 500, iPrice 30, a reputation of 400 and 10
      // coins both hold, and the player is told of the missing reputation first.
      return ExchangeOffer{
          .shortages = {{Utility::getCurRep() < item.iReq, word("warningWord.plist", "exchange_repu1", item.iReq)},
                        {Utility::getRepuCoin() < item.iPrice, warningText("exchange_repu0")}},
          .confirmKey = "exchange_3",
          .price = item.iPrice,
          .name = item.sName,
          .send = [shopId = item.iShopId] {
            Middle::setFlurryEvent("exchange_repu", "itemid", shopId);
            ShopRequests::sendItemExchangeRepu(shopId);
          }};
    }
    case ExchangeTab::Coupon: {
      const ItemRef* goods = at(client().shop.couponShopItems, index);
      if (!goods) return std::nullopt;
      const EmhItem& item = **goods;
      return ExchangeOffer{.shortages = {{Utility::getCouponCount() < item.iPrice, warningText("exchange_coupon0")}},
                           .confirmKey = "exchange_2",
                           .price = item.iPrice,
                           .name = item.sName,
                           .send = [shopId = item.iShopId] {
                             Middle::setFlurryEvent("exchange_coupon", "itemid", shopId);
                             ShopRequests::sendItemExchangeCoupon(shopId);
                           }};
    }
    case ExchangeTab::Warrior: {
      const ArchShopData* goods = at(client().door.doorShop, index);
      if (!goods) return std::nullopt;
      return ExchangeOffer{.shortages = {{warriorPoints() < goods->price, warningText("exchange_warrior0")}},
                           .confirmKey = "exchange_4",
                           .price = goods->price,
                           .name = Utility::getItemName(goods->id),
                           .send = [id = goods->id] {
                             // The event is recorded when the confirmed action runs, just before
                             // the request, so taps that end in a warning are not counted.
                             Middle::setFlurryEvent("exchange_warrior", "itemid", id);
                             DoorRequests::sendDoorBuy(id);
                           }};
    }
    case ExchangeTab::Code: break;
  }
  return std::nullopt;
}

}  // namespace

void ExchangeShopLayer::handleExchange(ExchangeTab tab, int index) {
  // The index serves only this lookup; what follows works on the copied offer.
  const std::optional<ExchangeOffer> offer = offerAt(tab, index);
  if (!offer) return;
  for (const auto& [short_, warning] : offer->shortages)
    if (short_) return Utility::showWarning(warning);
  // send goes in as unowned because it captures nothing of the layer.
  Utility::confirmPrice(offer->confirmKey, Callback::unowned(offer->send), offer->price, offer->name);
}

/// The code goes as typed: the server alone judges it.
void ExchangeShopLayer::handleExcode() {
  // An empty box sends nothing. After sending, the text stays in the box until event_refreshCode
  // clears it.
  if (code_->text().empty()) return;
  ShopRequests::sendItemExchangeGift(code_->text());
}

// The counts

void ExchangeShopLayer::event_refreshReputation() { setText("reputation", Utility::getCurRep()); }
void ExchangeShopLayer::event_refreshRepuCoin() { setText("repu_coin", Utility::getRepuCoin()); }
void ExchangeShopLayer::event_refreshCouponCount() { setText("coupon", Utility::getCouponCount()); }
// The points come from the player's variables, so this runs on refreshRoleInfo as well as when the
// warrior goods arrive.
void ExchangeShopLayer::event_refreshWarrior() { setText("warrior", warriorPoints()); }
void ExchangeShopLayer::event_refreshCode() { code_->setText(""); }
