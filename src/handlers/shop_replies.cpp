/*
 * Fills the shop state from server replies and reports purchases, exchanges and gifts to the
 * player. Shelves are replaced as a whole, and item prices are reduced on copies while the lists
 * are being built. A purchase marks a shelf place as sold, puts the item in the bag or simply
 * confirms, depending on the command. Gifts are taken from or added to a list that other screens
 * also show.
 */
#include "handlers/shop_replies.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/lookup.h"
#include "client/shop/gift_parsers.h"
#include "client/shop/shop.h"
#include "core/checked.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/bag_updates.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

ItemRef readShelfEquipment(const Reply& offer) { return receivedItem(offer, getEquFromObj); }

void dealEquShop(const Reply& reply) {
  // The shelf sits in its own object, while the parameters lie beside it in the reply.
  const Reply shelf = reply.object(key::shop);
  EquipmentShop& shop = model().shop.equShop;
  shop.refresh.start(shelf.integer(key::lTime));
  shop.discount = shelf.integer(key::disc);
  shop.shopEquipments = shelf.list(key::list, readShelfEquipment);
  updateEquParams(reply.object(key::params));
  fire(event::refreshShop);
}

void confirmPurchase() { Utility::showInfoWithKey("buy_ok"); }
void confirmExchange() { Utility::showInfoWithKey("exchange_ok"); }

void dealEquBuy(const Reply& reply) {
  // Marks the one place as sold, so the shelf need not be requested again. This comes before the
  // refresh that redraws it.
  model().shop.equShop.setEquipmentSold(positionIn(reply, key::pos));
  fire(event::refreshShop);
  confirmPurchase();
}

// The percentage is the share that remains to be paid: 250 at 80 becomes 200, and 99 at 50 becomes
// 49, since the division drops the fraction. A null offer, or a percentage below 1, comes back
// unchanged. The item is cloned, so other holders of the offer keep the full price.
ItemRef discounted(const ItemRef& offer, int percentage) {
  if (!offer || percentage < 1) return offer;
  const auto reduced = offer->clone();
  // Multiplied in 64 bits because the product can exceed an int before the division: 30000000 at
  // 90 passes through 2700000000 on its way to 27000000.
  reduced->iPrice = clampToInt(std::int64_t{offer->iPrice} * percentage / 100);
  return reduced;
}

void dealItemShop(const Reply& reply) {
  ItemShop& shop = model().shop.itemShop;
  // Must be set before the lists are read, because the lambda below takes the discount from the
  // shop each time it is called.
  shop.discount = reply.integer(key::dsc);
  const auto offers = [&](std::string_view listKey, auto read) {
    return reply.list(listKey,
                      [&](const Reply& offer) { return discounted(receivedItem(offer, read), shop.discount); });
  };
  shop.props = offers(key::item, getPropFromObj);
  shop.vipItems = offers(key::vip, getItemFromObj);
  shop.boxes = offers(key::box, getBoxFromObj);
  shop.pets.clear();
  shop.hotItems.clear();
  // Hot items are gathered from props and boxes, not from the VIP items. They are copied after the
  // discount, so both tabs show the same price. The list was emptied above, or a second reply
  // would add them twice.
  for (const ItemList* tab : {&shop.props, &shop.boxes}) {
    std::ranges::copy_if(*tab, std::back_inserter(shop.hotItems), &EmhItem::isHot);
  }
  // A reply without "cd" leaves the running timer alone instead of restarting it.
  if (reply.has(key::cd)) shop.vipRefresh.start(reply.integer(key::cd));
  fire(event::refreshItemShop);
}

void dealItemBuyProp(const Reply& reply) {
  // The bag is filled before the events fire, so the forge and bag screens find the new item.
  addToBag(receivedItem(reply.object(key::item), getPropFromObj));
  confirmPurchase();
  fire(event::forgeBuyItem);
  fire(event::refreshBag);
}

// Gives both buying commands the same refusals. The VIP event is registered with firesAlways, so
// it does not depend on the purchase having succeeded.
void addItemPurchase(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  table.add(command, std::move(handler))
      .warns({{8, "buy_fullbag"}, {12, "item_buy_noexist"}, {9, "item_buy_soldout"}})
      .firesAlways(event::itemShowVipBuy);
}

void dealItemCouponShop(const Reply& reply) {
  model().shop.couponShopItems = reply.list(key::list, getItemFromObj);
  model().shop.reputationShopItems = reply.list(key::list2, getItemFromObj);
  fire(event::exchange);
}

void dealItemGetGift(const Reply& reply) {
  Utility::showInfoWithKey("get_ok");
  // Removed before the events, so that the home screen no longer counts this gift.
  removeBy(model().shop.giftLists, &Gift::id, reply.integer(key::id));
  fire(event::getGift);
  fire(event::homeInfo);
}

void dealItemExchangeGift(const Reply& reply) {
  // A code may be accepted without a gift in the reply; the list then stays as it is, and success
  // is still reported.
  if (const Reply gift = reply.object(key::gift)) model().shop.giftLists.push_back(getGiftFromObj(gift));
  Utility::showWarningWithKey("code_exchange_ok");
  fire(event::homeInfo);
  fire(event::refreshCode);
}

void warnOfWrongPlatform(const Refusal& refusal) {
  // The refusal has to name the platform, which is in the reply, so a fixed text key would not do.
  // The name is passed twice, for two places in the text.
  const std::string platform = refusal.reply.text(key::platform);
  Utility::showWarning(word("warningWord.plist", "code_wrong_platform", platform, platform));
}

}  // namespace
}  // namespace NetPort

void addShopReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::equShop, dealEquShop);
  table.add(cmd::equBuy, dealEquBuy).warns({{8, "buy_fullbag"}});

  table.add(cmd::itemShop, dealItemShop).readsNoCode();
  addItemPurchase(table, cmd::itemBuy, confirmPurchase);
  addItemPurchase(table, cmd::itemBuyProp, dealItemBuyProp);

  table.add(cmd::itemCoupon, dealItemCouponShop).readsNoCode();
  table.add(cmd::itemExCoupon, confirmExchange).warns({{8, "use_fullbag"}});
  table.add(cmd::itemExRepu, confirmExchange).warns({{8, "use_fullbag"}});

  table.add(cmd::itemGetGift, dealItemGetGift).warns({{8, "use_fullbag"}});
  // Three refusals need just a text key; code 11 goes to a function because its message is built
  // from the reply.
  table.add(cmd::itemExGift, dealItemExchangeGift)
      .warns({{12, "code_invalid"}, {5, "code_expired"}, {26, "code_double"}})
      .onCode(11, warnOfWrongPlatform);
}
