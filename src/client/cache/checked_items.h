#pragma once

#include "client/items/item_ref.h"

/// The coats and pets that the server has described, for the conversion screens.
inline ItemList g_convert_vItems;

namespace DataBase {

/// The first description of an item id stays.
void addItems(ItemRef item);

}  // namespace DataBase
