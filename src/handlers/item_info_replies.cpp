/*
 * Files items from server replies in the places where they are looked up: the bag's box list,
 * DataBase, the description cache and the map of counts. Each handler stores first and fires its
 * event afterwards, so listeners find the new data in place.
 */
#include "handlers/item_info_replies.h"

#include "client/bag/bag.h"
#include "client/cache/checked_items.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/items/items.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/event_bus.h"
#include "handlers/bag_updates.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

void dealItemGetBox(const Reply& reply) {
  // A null box is not added to the bag, yet the event below fires either way.
  if (const ItemRef box = receivedItem(reply.object(key::box), getBoxFromObj)) model().bag.boxItems.push_back(box);
  fire(event::checkBoxInfo);
}

void dealItemCheck(const Reply& reply) {
  const ItemRef item = getItemFromObj(reply.object(key::item));
  // Only coats and pets are handed to DataBase; the event is fired for other items too.
  if (itemAs<EmhCoat>(item) || itemAs<EmhPet>(item)) DataBase::addItems(item);
  fire(event::checkItemInfo);
}

void cacheDescription(const ItemRef& item) {
  // The caller below tries three keys, whatever the reply holds, so a null item has to stop here
  // before its id is read.
  if (!item) return;
  // Replaces an entry with the same id, so the latest description wins.
  model().items.itemCache.insert_or_assign(item->iItemId, item);
  fire(event::eventKeyArchItemGot, item);
}

void dealItemInfoGot(const Reply& reply) {
  cacheDescription(receivedItem(reply.object(key::box), getBoxFromObj));
  cacheDescription(getItemFromObj(reply.object(key::coat)));
  cacheDescription(getItemFromObj(reply.object(key::equ)));
}

void dealItemGetNum(const Reply& reply) {
  // Creates the entry on the first count of an id and overwrites it after that.
  model().items.itemCounts[reply.integer(key::id)] = reply.integer(key::num);
  fire(event::refreshItemNum);
}

}  // namespace
}  // namespace NetPort

void addItemInfoReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::itemGetBox, dealItemGetBox);
  table.add(cmd::itemCheck, dealItemCheck).warns({{12, "check_item_notexist"}, {10, "check_item_notdata"}});
  table.add(cmd::itemGetItem, dealItemInfoGot).silent();
  table.add(cmd::itemGetNum, dealItemGetNum);
}
