#pragma once

#include <vector>

#include "client/countdown.h"
#include "client/items/item_ref.h"
#include "client/lookup.h"
#include "client/model_state.h"

/// A present that waits to be collected.
struct Gift {
  int id = 0;
  int itemid = 0;
  int nameid = 0;
  int iconid = 0;
  int time = 0;
  int lv = 0;  ///< level needed to collect it
};

struct EquipmentShop {
  ItemList shopEquipments;  ///< equipment, each at its place on the shelf
  Countdown refresh;        ///< "ltime": until the shelf is filled anew
  int discount = 0;         ///< "disc"

  void setEquipmentSold(int pos);
};

/// The item shop's tabs. The prices in them are already reduced.
struct ItemShop {
  ItemList props;
  ItemList vipItems;
  ItemList pets;  ///< the server offers none
  ItemList boxes;
  ItemList hotItems;     ///< the props and boxes that are marked hot
  int discount = 0;      ///< "dsc": the percentage charged; 0 for no discount
  Countdown vipRefresh;  ///< "cd": until the VIP offers change
};

/// The tabs of the exchange shop, in their order.
enum class ExchangeTab { Reputation, Coupon, Code, Warrior };

struct ShopState : ModelState {
  EquipmentShop equShop;
  ItemShop itemShop;
  ItemList couponShopItems;
  ItemList reputationShopItems;
  std::vector<Gift> giftLists;

  /// The gift that holds this item.
  Found<Gift> getGiftListById(int itemId) const { return copyBy(giftLists, &Gift::itemid, itemId); }
};

/// The item shop's discount belongs to a visit of it: over when it closes, and not carried into the equipment shop,
/// whose items' cards would show it.
void endItemShopDiscount();
