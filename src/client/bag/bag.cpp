/*
 * Keeps the lists of worn and carried items in step with what the player does. The sign of a
 * position decides which list an item belongs to, and the small helpers find, take out and put
 * back items by one of their fields. A change of a field is made on a clone that then takes the
 * old item's place, so whoever still holds the earlier reference keeps seeing the old values.
 */
#include "client/bag/bag.h"

#include <algorithm>
#include <utility>

#include "client/client.h"

namespace {

enum ExchangeMode { Move = 0, Swap = 1 };

/// The place of the first item whose `field` equals `wanted`; the end when there is none.
template <class List>
auto placeOf(List& items, int EmhItem::*field, int wanted) {
  // Empty references in the list are skipped, so the field is read only from a real item.
  return std::ranges::find_if(items, [&](const ItemRef& item) { return item && (*item).*field == wanted; });
}

ItemRef find(const ItemList& items, int EmhItem::*field, int wanted) {
  const auto place = placeOf(items, field, wanted);
  return place == items.end() ? nullptr : *place;
}

ItemRef take(ItemList& items, int EmhItem::*field, int wanted) {
  const auto place = placeOf(items, field, wanted);
  if (place == items.end()) return nullptr;
  ItemRef item = std::move(*place);
  items.erase(place);
  return item;
}

ItemRef with(const ItemRef& item, int EmhItem::*field, int value) {
  const auto copy = item->clone();
  (*copy).*field = value;
  return copy;
}

void putAt(ItemList& items, const ItemRef& item, int pos) {
  // A null item is ignored, which lets the result of take() be passed straight in when nothing was
  // found.
  if (item) items.push_back(with(item, &EmhItem::iPos, pos));
}

void replace(ItemList& items, ItemRef item) {
  // The old item is removed first and the new one goes to the end, so the order of the list
  // changes.
  if (item && take(items, &EmhItem::iPos, item->iPos)) items.push_back(std::move(item));
}

void setCraft3(ItemList& items, int pos, int value) {
  const auto place = placeOf(items, &EmhItem::iPos, pos);
  if (place != items.end()) *place = with(*place, &EmhItem::iCraft3, value);
}

}  // namespace

ItemRef BagState::getItemByPos(int pos) const {
  return find(position::isWorn(pos) ? bodyItems : bagItems, &EmhItem::iPos, pos);
}

ItemRef* BagState::slotAt(int pos) {
  ItemList& items = position::isWorn(pos) ? bodyItems : bagItems;
  const auto place = placeOf(items, &EmhItem::iPos, pos);
  // The pointer goes stale once the list gains or loses an item, so it must be used before any
  // such change.
  return place == items.end() ? nullptr : &*place;
}

std::shared_ptr<const EmhEquipment> BagState::getBodyItemByEquType(int type, int set) const {
  for (const ItemRef& item : bodyItems) {
    auto equipment = itemAs<EmhEquipment>(item);
    if (!equipment || equipment->iType != type) continue;
    // The coat has the lowest position of a set and the weapon the highest: set 1 runs from -20 to
    // -11.
    if (equipment->iPos >= position::coat(set) && equipment->iPos <= position::weapon(set)) return equipment;
  }
  return nullptr;
}

std::shared_ptr<const EmhBox> BagState::getBoxItemById(int id) const {
  return itemAs<EmhBox>(find(boxItems, &EmhItem::iItemId, id));
}

void BagState::equipFromBag(int bagPos, int bodyPos) {
  const ItemRef item = take(bagItems, &EmhItem::iPos, bagPos);
  if (!item) return;
  // The bag item is already out of its list here, so bagPos is free for what was worn. With
  // nothing worn at bodyPos, only the new item moves.
  unequip1(bodyPos, bagPos);
  putAt(bodyItems, item, bodyPos);
}

void BagState::unequip1(int bodyPos, int bagPos) { putAt(bagItems, take(bodyItems, &EmhItem::iPos, bodyPos), bagPos); }

void BagState::unequip(int itemId, int bagPos) { putAt(bagItems, take(bodyItems, &EmhItem::iItemId, itemId), bagPos); }

void BagState::exchangeEquPos(int mode, int from, int to) {
  const auto first = placeOf(bagItems, &EmhItem::iPos, from);
  const auto second = placeOf(bagItems, &EmhItem::iPos, to);
  const bool swaps = mode == Swap && second != bagItems.end();
  if (first == bagItems.end() || (mode != Move && !swaps)) return;
  // Both places were looked up before this write; a search by position after it could find the
  // wrong item.
  if (swaps) *second = with(*second, &EmhItem::iPos, from);
  *first = with(*first, &EmhItem::iPos, to);
}

void BagState::updateOneBodyEqu(ItemRef item) { replace(bodyItems, std::move(item)); }
void BagState::updateOneBagEqu(ItemRef item) { replace(bagItems, std::move(item)); }

void BagState::updateOneEqu(ItemRef item) {
  // The list must be chosen before the item is moved away. A null item falls to the bag list,
  // where replace() ignores it.
  ItemList& items = item && position::isWorn(item->iPos) ? bodyItems : bagItems;
  replace(items, std::move(item));
}

void BagState::updateOneBodyEquCraft3(int pos, int value) { setCraft3(bodyItems, pos, value); }
void BagState::updateOneBagEquCraft3(int pos, int value) { setCraft3(bagItems, pos, value); }
void BagState::removeEquFromBag(int pos) { take(bagItems, &EmhItem::iPos, pos); }

void BagState::useItems(int itemId, int count) {
  while (count > 0) {
    const auto stack = placeOf(bagItems, &EmhItem::iItemId, itemId);
    if (stack == bagItems.end()) return;
    // A stack that reads 0 counts as one, so each round lowers count and the loop ends. Using 5
    // from stacks of 3 and 4 erases the first and leaves 2 in the second.
    const int held = std::max((*stack)->iNum, 1);
    if (held > count) {
      *stack = with(*stack, &EmhItem::iNum, held - count);
    } else {
      bagItems.erase(stack);
    }
    count -= held;
  }
}

void removeItemVector(ItemList& items, int from, int to) {
  std::erase_if(items, [&](const ItemRef& item) { return item && item->iPos >= from && item->iPos <= to; });
}

void forgetBagItems() { model().bag.bagItems.clear(); }
