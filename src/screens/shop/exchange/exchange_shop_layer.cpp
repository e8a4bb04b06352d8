#include "screens/shop/exchange/exchange_shop_layer.h"

#include <fmt/format.h>

#include <string>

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
#include "core/checked.h"
#include "core/constants/events.h"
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

constexpr int tabCount = 4;
constexpr float inputHeight = 61;
constexpr int inputZ = 4;
/// The warrior goods wait a moment, so that the pop-up shows first.
constexpr float warriorAskDelay = 0.1f;

int tabIndex(ExchangeTab tab) { return static_cast<int>(tab); }

bool doorIsOn() { return client().systemBuff.door; }

/// Shown, but still tappable, where the player cannot pay: the tap explains why.
void greyUnless(UILayer& cell, bool affordable) {
  if (affordable) return;
  if (auto* button = dynamic_cast<Sprite*>(cell.node("btn_exchange"))) Utility::setSpriteGrayTexture(button);
}

int warriorPoints() { return client().getMyIntVar(var::warrior); }

template <class List>
auto at(const List& list, int index) -> decltype(&list[0]) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

bool ExchangeShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ExchangeShop))) return false;
  coverFather();
  onTap("btn_close", &ExchangeShopLayer::handleClose);
  onTap("btn_excode", &ExchangeShopLayer::handleExcode);
  bindTabs();
  placeCodeForm();

  event_refreshReputation();
  event_refreshRepuCoin();
  event_refreshCouponCount();
  event_refreshWarrior();

  Node* placeholder = node("scroll_bg");
  placeholder->setVisible(false);
  for (const ExchangeTab tab : {ExchangeTab::Reputation, ExchangeTab::Coupon, ExchangeTab::Warrior}) {
    ScrollList* list = addListOver(placeholder, {.parent = placeholder->parent()});
    list->setVisible(tab == ExchangeTab::Reputation);
    lists_[tabIndex(tab)] = list;
  }

  node("layer_code")->setVisible(false);
  code_ = addEditBoxOver(
      node("input_bg"),
      {.background = "npc-choose/input_bg2.png", .hint = word("shopWord.plist", "input_code"), .height = inputHeight});
  code_->setZ(inputZ);
  initLayer();
  setClickBtn(firstTab_);
  Utility::checkTeach(*this);
  return true;
}

void ExchangeShopLayer::bindTabs() {
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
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
  if (doorIsOn())
    runAction(act::sequence(act::delay(warriorAskDelay), act::call([] { DoorRequests::sendDoorGetShop(); })));
}

void ExchangeShopLayer::setClickBtn(ExchangeTab tab) {
  selectedInTouchGroup(fmt::format("btn_shop{}", tabIndex(tab)));
  doClickBtn(tab);
}

void ExchangeShopLayer::doClickBtn(ExchangeTab tab) {
  tab_ = tab;
  for (int index = 0; index < tabCount; ++index) {
    if (lists_[index]) lists_[index]->setVisible(index == tabIndex(tab));
    setVisible(fmt::format("lab_title_{}", index), index == tabIndex(tab));
    setVisible(fmt::format("lab_content_{}", index), index == tabIndex(tab));
  }
  soonToOpen();
  node("layer_code")->setVisible(tab == ExchangeTab::Code);
}

void ExchangeShopLayer::soonToOpen() {
  node("lab_soon_to_open")->setVisible(tab_ == ExchangeTab::Reputation && client().shop.reputationShopItems.empty());
}

// The goods

void ExchangeShopLayer::event_refresh() {
  event_refreshCouponCount();
  soonToOpen();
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
  showPriceInPlaceOfName(*cell, "public/icon_reward-2.png", {5, 0}, goods->iPrice);
  greyUnless(*cell, Utility::getCurRep() >= goods->iReq);
  cell->onTap("btn_exchange", [this, index] { handleRepuExchange(index); });
  if (icon) {
    lists_[tabIndex(ExchangeTab::Reputation)]->addTouchCallFunc(icon, [this, goods] {
      Utility::createItemInfoLayer(this, goods,
                                   {.reputationView = true, .equipmentSet = client().getMyIntVar(var::equIdx)});
    });
  }
  return cell;
}

Owned<UILayer> ExchangeShopLayer::createCouponItem(int index) {
  const ItemRef goods = client().shop.couponShopItems.at(index);
  auto cell = goodsCell();
  cell->setText("lab_title", goods->sName);
  Node* icon = Utility::addChildInCenterPos(cell->node("icon_bg"), Utility::getIconSprite(*goods));
  showPriceInPlaceOfName(*cell, "public/icon_coupon.png", {20, 0}, goods->iPrice);
  cell->onTap("btn_exchange", [this, index] { handleCouponExchange(index); });
  if (icon) {
    lists_[tabIndex(ExchangeTab::Coupon)]->addTouchCallFunc(icon, [this, goods] {
      Utility::createItemInfoLayer(this, goods, {.equipmentSet = client().getMyIntVar(var::equIdx)});
    });
  }
  return cell;
}

Owned<UILayer> ExchangeShopLayer::createWarriorItem(int index) {
  const ArchShopData goods = client().door.doorShop.at(index);
  auto cell = goodsCell("tomb_exchange_item.map");
  GoodLook look = Utility::lookOfGood(goods);
  cell->setText("lab_title", look.name);
  Node* shown = Utility::addChildInCenterPos(cell->node("icon_bg"), std::move(look.icon));

  Node* price = cell->node("lab_name");
  cell->setText(price, goods.price);
  cell->setText("lab_num", fmt::format("x{}", goods.num));
  cell->setText("lab_level", goods.lv > 0 ? fmt::format("Lv{}", goods.lv) : "");
  cell->setVisible("lv_bg", goods.lv > 0);
  piece::put(*price->parent(), Sprite::createOrEmpty(Utility::getImagePath("public/icon_xingshi.png")), {1, 0.5f},
             price->position() + Point{-5, 0})
      ->setScale(0.6f);

  greyUnless(*cell, warriorPoints() >= goods.price);
  cell->onTap("btn_exchange", [this, index] { handleWarriorExchange(index); });
  if (shown) {
    lists_[tabIndex(ExchangeTab::Warrior)]->addTouchCallFunc(shown, [this, id = goods.id] {
      askedItemId_ = id;
      Utility::preShowItemInfo(id, this);
    });
  }
  return cell;
}

/// The details of goods that were not known here come later, and only the screen that asked opens them.
void ExchangeShopLayer::event_archItemGot(const ItemRef& item) {
  if (!item || askedItemId_ == 0 || item->iItemId != askedItemId_) return;
  askedItemId_ = 0;
  Utility::createItemInfoLayer(this, item);
}

// Exchanging. The confirmation keeps the shop id, so that a list that changes meanwhile cannot swap the goods.

void ExchangeShopLayer::handleRepuExchange(int index) {
  const ItemRef* goods = at(client().shop.reputationShopItems, index);
  if (!goods) return;
  const EmhItem& item = **goods;
  if (Utility::getCurRep() < item.iReq)
    return Utility::showWarning(word("warningWord.plist", "exchange_repu1", item.iReq));
  if (Utility::getRepuCoin() < item.iPrice) return Utility::showWarningWithKey("exchange_repu0");
  Utility::confirmPrice("exchange_3",
                        Callback::unowned([shopId = item.iShopId] { ShopRequests::sendItemExchangeRepu(shopId); }),
                        item.iPrice, item.sName);
}

void ExchangeShopLayer::handleCouponExchange(int index) {
  const ItemRef* goods = at(client().shop.couponShopItems, index);
  if (!goods) return;
  const EmhItem& item = **goods;
  if (Utility::getCouponCount() < item.iPrice) return Utility::showWarningWithKey("exchange_coupon0");
  Utility::confirmPrice("exchange_2",
                        Callback::unowned([shopId = item.iShopId] { ShopRequests::sendItemExchangeCoupon(shopId); }),
                        item.iPrice, item.sName);
}

void ExchangeShopLayer::handleWarriorExchange(int index) {
  const ArchShopData* goods = at(client().door.doorShop, index);
  if (!goods) return;
  if (warriorPoints() < goods->price) return Utility::showWarningWithKey("exchange_warrior0");
  Utility::confirmPrice("exchange_4", Callback::unowned([id = goods->id] { DoorRequests::sendDoorBuy(id); }),
                        goods->price, Utility::getItemName(goods->id));
}

/// The code goes as typed: the server alone judges it.
void ExchangeShopLayer::handleExcode() {
  if (code_->text().empty()) return;
  ShopRequests::sendItemExchangeGift(code_->text());
}

// The counts

void ExchangeShopLayer::event_refreshReputation() { setText("reputation", Utility::getCurRep()); }
void ExchangeShopLayer::event_refreshRepuCoin() { setText("repu_coin", Utility::getRepuCoin()); }
void ExchangeShopLayer::event_refreshCouponCount() { setText("coupon", Utility::getCouponCount()); }
void ExchangeShopLayer::event_refreshWarrior() { setText("warrior", warriorPoints()); }
void ExchangeShopLayer::event_refreshCode() { code_->setText(""); }
