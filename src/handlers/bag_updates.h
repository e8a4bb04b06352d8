#pragma once

#include <concepts>
#include <string_view>

#include "client/items/item.h"
#include "core/constants/keys/common.h"
#include "net/reply.h"

// The ways in which replies change what the player wears and carries. A position that the reply leaves out is no
// position, never cell 0.
namespace NetPort {

/// `position::nowhere` when the reply names none.
int positionIn(const Reply& reply, std::string_view positionKey);

/// What `read` makes of the object. Null when the object is missing or its id is 0 or less.
template <std::invocable<const Reply&> Read>
auto receivedItem(const Reply& object, Read read) {
  return object.integer(key::id) > 0 ? read(object) : nullptr;
}

/// Puts the item in place of the one at its position. A worn one fires "refresh_status"; null does nothing.
void placeItem(const ItemRef& item);
/// Null adds nothing.
void addToBag(ItemRef item);
/// Takes away the bag item at the position that the reply holds under `positionKey`.
void removeFromBag(const Reply& reply, std::string_view positionKey);

using ItemReader = ItemRef (*)(const Reply&);
/// Adds the items of the array to the bag.
void updateEquBag(const ReplyArray& list, ItemReader read);
/// Empties the cells from "start" to "end", and adds the items of "list".
void replaceBagRange(const Reply& range, ItemReader read);

}  // namespace NetPort
