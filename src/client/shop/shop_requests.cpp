/*
 * Sends the commands of the shops, exchanges and gifts, some with a statistics event before them.
 * Nothing here changes the model.
 */
#include "client/shop/shop_requests.h"

#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"

void ShopRequests::sendEquShop(bool refresh) {
  // Only a paid or free refill counts as an event, not a plain look at the shelf, but the flag is
  // sent in both cases.
  if (refresh) Middle::setFlurryEvent("equ_refresh_shop");
  send(cmd::equShop, {{key::refresh, refresh}});
}

void ShopRequests::sendEquBuy(int cell) {
  constexpr int cellCount = 16;
  Middle::setFlurryEvent("equ_buy");
  // Cells run from 0 to 15, so 16 sends nothing. The event above is logged even then.
  if (cell >= 0 && cell < cellCount) send(cmd::equBuy, {{key::pos, cell}});
}

void ShopRequests::sendItemShop() { send(cmd::itemShop); }

void ShopRequests::sendItemBuy(int shopId) {
  Middle::setFlurryEvent("item_buy", "shopid", shopId);
  send(cmd::itemBuy, {{key::id, shopId}});
}

void ShopRequests::sendItemCouponShop() { send(cmd::itemCoupon); }
void ShopRequests::sendItemExchangeCoupon(int shopId) { send(cmd::itemExCoupon, {{key::sid, shopId}}); }
void ShopRequests::sendItemExchangeRepu(int shopId) { send(cmd::itemExRepu, {{key::sid, shopId}}); }
void ShopRequests::sendItemExchangeGift(std::string_view code) { send(cmd::itemExGift, {{key::key, code}}); }
void ShopRequests::sendItemGetGift(int giftId) { send(cmd::itemGetGift, {{key::id, giftId}}); }
