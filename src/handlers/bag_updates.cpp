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
  client().bag.updateOneEqu(item);
  if (position::isWorn(item->iPos)) fire(event::refreshStatus);
}

void addToBag(ItemRef item) {
  if (item) client().bag.bagItems.push_back(std::move(item));
}

void removeFromBag(const Reply& reply, std::string_view positionKey) {
  client().bag.removeEquFromBag(positionIn(reply, positionKey));
}

void updateEquBag(const ReplyArray& list, ItemReader read) {
  for (const Reply& item : list.objects()) addToBag(read(item));
}

void replaceBagRange(const Reply& range, ItemReader read) {
  removeItemVector(client().bag.bagItems, range.integer(key::start), positionIn(range, key::end));
  updateEquBag(range.array(key::list), read);
}

}  // namespace NetPort
