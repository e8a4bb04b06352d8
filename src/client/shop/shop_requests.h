#pragma once

#include <string_view>

/// The shops, the exchanges and gifts.
struct ShopRequests {
  static void sendEquShop(bool refresh);
  /// Nothing is sent for a cell that the shelf does not have.
  static void sendEquBuy(int cell);
  static void sendItemShop();
  static void sendItemBuy(int shopId);
  static void sendItemCouponShop();
  static void sendItemExchangeCoupon(int shopId);
  static void sendItemExchangeRepu(int shopId);
  static void sendItemExchangeGift(std::string_view code);
  static void sendItemGetGift(int giftId);
};
