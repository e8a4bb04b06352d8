#pragma once

#include <string_view>

/// The shops, the exchanges and gifts.
namespace ShopRequests {
void sendEquShop(bool refresh);
/// Nothing is sent for a cell that the shelf does not have.
void sendEquBuy(int cell);
void sendItemShop();
void sendItemBuy(int shopId);
void sendItemCouponShop();
void sendItemExchangeCoupon(int shopId);
void sendItemExchangeRepu(int shopId);
void sendItemExchangeGift(std::string_view code);
void sendItemGetGift(int giftId);
}  // namespace ShopRequests
