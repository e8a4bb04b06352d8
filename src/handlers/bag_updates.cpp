/*
 * Carries item changes from server replies into the player's bag and worn equipment. Positions are
 * read through positionIn, so one that is left out becomes nowhere. The range and list updates
 * both end in addToBag, which drops nulls.
 */
#include "handlers/bag_updates.h"

#include <string_view>
#include <utility>

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"

namespace NetPort {

int positionIn(const Reply& reply, std::string_view positionKey) {
  return reply.integer(positionKey, position::nowhere);
}

void placeItem(const ItemRef& item) {
  if (!item) return;
  model().bag.updateOneEqu(item);
  if (position::isWorn(item->iPos)) fire(event::refreshStatus);
}

void addToBag(ItemRef item) {
  if (item) model().bag.bagItems.push_back(std::move(item));
}

void removeFromBag(const Reply& reply, std::string_view positionKey) {
  model().bag.removeEquFromBag(positionIn(reply, positionKey));
}

void updateEquBag(const ReplyArray& list, ItemReader read) {
  for (const Reply& item : list.objects()) addToBag(read(item));
}

void replaceBagRange(const Reply& range, ItemReader read) {
  // The old cells are emptied before the new items are appended; the other way round, new items at
  // the same positions would go too.
  removeItemVector(model().bag.bagItems, range.integer(key::start), positionIn(range, key::end));
  updateEquBag(range.array(key::list), read);
}

}  // namespace NetPort
