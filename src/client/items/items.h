#pragma once

#include <map>

#include "client/items/item_ref.h"
#include "client/model_state.h"

/// What the server has said of items outside the bag.
struct ItemsState : ModelState {
  std::map<int, ItemRef> itemCache;  ///< by item id: the descriptions fetched or made for the item pop-up
  std::map<int, int> itemCounts;     ///< by item id: how many the player holds, as "item.getnum" last said
  ItemList convertItems;             ///< the coats and pets that item checks described, for the conversion screens
};
