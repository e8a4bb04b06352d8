/*
 * Carries an item through a drag by its position and id, and looks it up again when it is dropped.
 */
#include "screens/home/items/item_drag.h"

#include <utility>

#include "client/bag/bag.h"
#include "client/client.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"

HeldItem::HeldItem(const EmhItem& item) : position_(item.iPos), id_(item.iItemId) {}

ItemRef HeldItem::get() const {
  ItemRef item = client().bag.getItemByPos(position_);
  // With id 501 remembered at position 12, a 730 found there gives null. Another item of the same
  // id in that position passes as the same one.
  return item && item->iItemId == id_ ? item : nullptr;
}

std::optional<Cargo> pickUpItem(Node& cell, int position, ItemDrop onDrop) {
  const ItemRef picked = client().bag.getItemByPos(position);
  if (!picked) return std::nullopt;
  return Cargo{.icon = Utility::getIconSprite(*picked),
               .lifted = cell.childByTag(cellIconTag),
               .onDrop = [held = HeldItem(*picked), onDrop = std::move(onDrop)](Node& target) {
                 if (const ItemRef item = held.get()) onDrop(item, target);
               }};
}

PickUpAt pickUpItems(ItemDrop onDrop) {
  return [onDrop = std::move(onDrop)](Node& cell, int position) { return pickUpItem(cell, position, onDrop); };
}
