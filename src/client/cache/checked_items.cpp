#include "client/cache/checked_items.h"

#include "client/items/item.h"
#include "core/checked.h"

void DataBase::addItems(ItemRef item) {
  if (item && !findBy(g_convert_vItems, &EmhItem::iItemId, item->iItemId)) g_convert_vItems.push_back(std::move(item));
}
