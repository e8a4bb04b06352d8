#pragma once

#include <map>

#include "client/items/item_ref.h"

/// What the server has said of items outside the bag.
struct ItemsState {
  std::map<int, ItemRef> itemCache;  ///< by item id: the descriptions fetched or made for the item pop-up
  std::map<int, int> itemCounts;     ///< by item id: how many the player holds, as "item.getnum" last said
  ItemList convertItems;             ///< the coats and pets that item checks described, for the conversion screens
};
