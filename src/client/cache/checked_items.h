#pragma once

#include "client/items/item_ref.h"

namespace DataBase {

/// Keeps a coat or pet that an item check described, for the conversion screens; the first description of an item
/// id stays.
void addItems(ItemRef item);

}  // namespace DataBase
