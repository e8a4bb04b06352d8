#pragma once

#include <memory>
#include <vector>

#include "client/bag/positions.h"
#include "client/items/item.h"
#include "client/model_state.h"

namespace itemId {
// Materials that the client takes out of the bag itself, since no reply sends their stacks again.
inline constexpr int engraveCrystal = 10031, evolveStone = 10049;
}  // namespace itemId

/// What the player wears and carries. An operation that does not find its item does nothing.
struct BagState : ModelState {
  ItemList bodyItems;                   ///< worn, at negative positions; in no particular order
  ItemList bagItems;                    ///< carried, or laid on a workbench; in no particular order
  ItemList boxItems;                    ///< descriptions of boxes, as "item.getbox" fetched them; the newest last
  std::vector<BoxItem> openedBoxItems;  ///< what the last opened box, or the last claimed task, gave
  int itemCount = 0;                    ///< the answer to "item.count"

  ItemRef getItemByPos(int pos) const;
  ItemRef getOneEqu(int pos) const { return getItemByPos(pos); }
  /// Null also when the item is of another kind: `getItemByPos<EmhPet>(position::pet(set))`.
  template <class Kind>
  std::shared_ptr<const Kind> getItemByPos(int pos) const {
    return itemAs<Kind>(getItemByPos(pos));
  }
  std::shared_ptr<const EmhEquipment> getBodyItemByEquType(int type, int set) const;
  std::shared_ptr<const EmhBox> getBoxItemById(int id) const;

  /// Replaces the item at `pos` by a changed copy: `edit<EmhPet>(pos, [&](EmhPet& pet) { pet.iEnergy = energy; })`.
  /// `change` must leave the lists alone. Answers whether an item of that kind was there.
  template <class Kind = EmhItem, class Change>
  bool edit(int pos, Change change) {
    ItemRef* slot = slotAt(pos);
    const auto copy = slot ? std::dynamic_pointer_cast<Kind>((*slot)->clone()) : nullptr;
    if (!copy) return false;
    change(*copy);
    *slot = copy;
    return true;
  }

  /// Puts a bag item on; what was worn there takes its place in the bag.
  void equipFromBag(int bagPos, int bodyPos);
  void unequip1(int bodyPos, int bagPos);
  void unequip(int itemId, int bagPos);
  /// Mode 0 moves the bag item at `from` to `to`; mode 1 swaps the two when both are there.
  void exchangeEquPos(int mode, int from, int to);

  // These replace the item that holds the new one's position. Without one, the new item is dropped.
  void updateOneBodyEqu(ItemRef item);
  void updateOneBagEqu(ItemRef item);
  void updateOneEqu(ItemRef item);

  void updateOneBodyEquCraft3(int pos, int value);
  void updateOneBagEquCraft3(int pos, int value);
  void removeEquFromBag(int pos);
  /// Takes one from the first stack of that item in the bag, and the stack itself with its last.
  void useOneItem(int itemId) { useItems(itemId, 1); }
  /// The same, `count` times over or until none is left.
  void useItems(int itemId, int count);

 private:
  ItemRef* slotAt(int pos);
};

/// Removes every item whose position lies from `from` to `to`, both included.
void removeItemVector(ItemList& items, int from, int to);

/// The bag's items are about to be asked for again: what was known of them is not shown meanwhile.
void forgetBagItems();
