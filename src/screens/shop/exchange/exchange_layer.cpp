/*
 * Runs the exchange pop-ups: a shared base that loads the layout and makes one list, and two
 * screens that fill it with souls or coupon goods. Each screen listens for event::exchange, asks
 * the server for its offers and builds cells from the lists in client() when the event comes. A
 * tap on a cell looks the offer up again by its own key, compares the price with what the player
 * holds, and asks for confirmation before a request goes out.
 */
#include "screens/shop/exchange/exchange_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/player/offers.h"
#include "client/player/wallet.h"
#include "client/shop/shop.h"
#include "client/shop/shop_requests.h"
#include "client/soul/soul.h"
#include "client/soul/soul_queries.h"
#include "client/soul/soul_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/soul.h"
#include "core/constants/events/inventory.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/action/actions.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr Color tipColour{255, 180, 0};
constexpr int priceTag = 10, counterTag = 5;
/// The request waits a moment, so that the pop-up shows first.
constexpr float firstAskDelay = 0.1f;

/// The soul kind that costs more.
constexpr int preciousSoul = 6;
// The price hangs on the kind alone and is not read from the offer: type 6 costs g_soul_iExSoul,
// type 5 or any other g_soul_iExSpirit.
int soulPrice(int type) { return type == preciousSoul ? g_soul_iExSoul : g_soul_iExSpirit; }

// Null when the pair is no longer offered. The pointer leads into the client's list and must not
// be kept past a change of it; the callers here only test it.
const SoulExchangeInfo* soulOffer(int type, int attribute) {
  for (const SoulExchangeInfo& offer : client().soul.soulExchangeList)
    if (offer.type == type && offer.att == attribute) return &offer;
  return nullptr;
}

// The first goods with this shop id, or null when the list has none, which callers must check.
ItemRef couponGoods(int shopId) {
  const ItemList& goods = client().shop.couponShopItems;
  const auto found = std::ranges::find_if(goods, [shopId](const ItemRef& item) { return item->iShopId == shopId; });
  return found == goods.end() ? nullptr : *found;
}

}  // namespace

void preloadExchangeGoods(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ExchangeGood));
  list.addImages({std::string(couponPicture), std::string(reputationPicture)});
}

void showPriceInPlaceOfName(UILayer& cell, std::string_view picture, Point shift, int price) {
  // The hidden name still gives the parent and the position. With the name at (100, 40) and a
  // shift of {20, 0}, the picture is put at (120, 40), and the price is then attached to the
  // picture.
  Node* name = cell.node("lab_name");
  name->setVisible(false);
  Sprite* currency = piece::put(*name->parent(), Sprite::createOrEmpty(Utility::getImagePath(picture)), {0, 0.5f},
                                name->position() + shift);
  currency->setScale(0.7f);
  Utility::refreshNodeWithString(currency, std::to_string(price), 0, engine::color::white, 30);
}

bool ExchangeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(id_))) return false;
  onTap("btn_close", &ExchangeLayer::handleClose);
  // The list has to exist before initLayer, whose listeners fill it through fillRows. initLayer is
  // virtual and is called from init rather than the constructor, so the derived screen's version
  // runs.
  list_ = addListOver(node("scroll_bg"));
  initLayer();
  Utility::checkTeach(*this);
  return true;
}

void ExchangeLayer::refreshNum(int number) {
  Utility::refreshNodeWithString(node("lab_tip"), std::to_string(number), 0, tipColour, 20);
}

// The souls

void SoulExchangeLayer::initLayer() {
  setText("lab_title", word("soulWord.plist", "exchange_title"));
  // Set before the request, so that the first answer finds it and builds the rows. The count shown
  // meanwhile is the one the client already has.
  listPending_ = true;
  listen(event::exchange, &SoulExchangeLayer::event_refresh);
  SoulRequests::sendExploreExchangeInfo();
  refreshNum(client().soul.soulPatchCount);
}

/// The rows stay as first built; later answers only change the count.
void SoulExchangeLayer::event_refresh() {
  refreshNum(client().soul.soulPatchCount);
  if (!listPending_) return;
  // Cleared before the rows are made, so a further event takes the early return above.
  listPending_ = false;
  fillRows(static_cast<int>(client().soul.soulExchangeList.size()), [this](int index) { return createItem(index); });
}

Owned<UILayer> SoulExchangeLayer::createItem(int index) {
  const SoulExchangeInfo offer = client().soul.soulExchangeList.at(index);
  auto cell = goodsCell();
  cell->setText("lab_title", Utility::getSoulName(offer.type, offer.att));
  Utility::addChildInCenterPos(cell->node("icon_bg"), Utility::createSoulIcon(offer.type, false));
  cell->setText("lab_name", word("soulWord.plist", "exchange_price"));
  Utility::refreshNodeWithString(cell->node("lab_name"), std::to_string(soulPrice(offer.type)), 0, engine::color::white,
                                 20)
      ->setTag(priceTag);
  // The cell keeps type and attribute, the key that soulOffer searches by, and not its index.
  cell->onTap("btn_exchange", [this, type = offer.type, att = offer.att] { handleExchange(type, att); });
  return cell;
}

void SoulExchangeLayer::handleExchange(int type, int attribute) {
  if (!soulOffer(type, attribute)) return;
  const int price = soulPrice(type);
  // Holding exactly the price is enough: at a price of 50, 49 fragments bring the warning and 50
  // the confirmation.
  if (client().soul.soulPatchCount < price) return Utility::showWarningWithKey("exchange_soul0");
  // The callback uses this, so the layer is handed over with it. The coupon screen's callback
  // needs only a shop id and is passed as unowned.
  Utility::confirmPrice("exchange_1", {*this, [this, type, attribute] { sendExploreExchange(type, attribute); }}, price,
                        Utility::getSoulName(type, attribute));
}

void SoulExchangeLayer::sendExploreExchange(int type, int attribute) {
  // Looked up a second time, because the offers may have changed while the confirmation stood
  // open.
  if (soulOffer(type, attribute)) SoulRequests::sendExploreExchange(type, attribute);
}

// The coupon goods

void CouponExchangeLayer::initLayer() {
  setText("lab_title", word("shopWord.plist", "coupon_title"));
  listen(event::exchange, &CouponExchangeLayer::event_refresh);
  listen(event::refreshCoupon, &CouponExchangeLayer::event_refreshCouponCount);
  Node* tip = node("lab_tip");
  // The coupon picture takes the place of lab_tip, which is hidden below, and carries the count
  // itself. That is why this screen does not use refreshNum.
  counter_ = piece::put(*tip->parent(), Sprite::createOrEmpty(Utility::getImagePath(couponPicture)), {0, 0.5f},
                        tip->position() + Point{20, 3});
  counter_->setScale(0.8f);
  tip->setVisible(false);
  // Has to follow the placing of counter_, or the call would return without showing a count.
  event_refreshCouponCount();
  runAction(act::sequence(act::delay(firstAskDelay), act::call([] { ShopRequests::sendItemCouponShop(); })));
}

void CouponExchangeLayer::event_refreshCouponCount() {
  // The listener is registered before the picture exists, so a null counter is skipped.
  if (!counter_) return;
  Utility::refreshNodeWithString(counter_, fmt::format("x {}", Utility::getCouponCount()), 0, engine::color::white, 26)
      ->setTag(counterTag);
}

void CouponExchangeLayer::event_refresh() {
  event_refreshCouponCount();
  // Here fillRows runs on every event, while the soul list is filled once.
  fillRows(static_cast<int>(client().shop.couponShopItems.size()), [this](int index) { return createItem(index); });
}

Owned<UILayer> CouponExchangeLayer::createItem(int index) {
  const ItemRef goods = client().shop.couponShopItems.at(index);
  auto cell = goodsCell();
  cell->setText("lab_title", goods->sName);
  Node* icon = Utility::addChildInCenterPos(cell->node("icon_bg"), Utility::getIconSprite(*goods));
  showPriceInPlaceOfName(*cell, couponPicture, {20, 0}, goods->iPrice);
  cell->onTap("btn_exchange", [this, shopId = goods->iShopId] { handleExchange(shopId); });
  // A tap on the icon opens the details, apart from the exchange button; without an icon there is
  // nothing to attach the tap to.
  if (icon) list()->addTouchCallFunc(icon, [this, shopId = goods->iShopId] { showItemInfo(shopId); });
  return cell;
}

void CouponExchangeLayer::showItemInfo(int shopId) {
  // Goods that have left the list since the cell was made open nothing.
  if (ItemRef goods = couponGoods(shopId))
    Utility::createItemInfoLayer(this, goods, {.equipmentSet = Utility::getCurSet()});
}

void CouponExchangeLayer::handleExchange(int shopId) {
  const ItemRef goods = couponGoods(shopId);
  if (!goods) return;
  if (Utility::getCouponCount() < goods->iPrice) return Utility::showWarningWithKey("exchange_coupon0");
  // Captures the shop id alone, so it does not touch the layer, and it checks that the goods are
  // still offered before sending.
  Utility::confirmPrice("exchange_2", Callback::unowned([shopId] {
                          if (couponGoods(shopId)) ShopRequests::sendItemExchangeCoupon(shopId);
                        }),
                        goods->iPrice, goods->sName);
}
