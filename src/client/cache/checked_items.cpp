/*
 * Collects described items in the model's `convertItems`, passing over an empty reference and an
 * id that is already listed.
 */
#include "client/cache/checked_items.h"

#include "client/client.h"
#include "client/items/item.h"
#include "client/items/items.h"
#include "core/checked.h"

void DataBase::addItems(ItemRef item) {
  ItemList& items = model().items.convertItems;
  if (item && !findBy(items, &EmhItem::iItemId, item->iItemId)) items.push_back(std::move(item));
}
