#pragma once

#include <functional>
#include <optional>

#include "client/items/item_ref.h"
#include "ui/screen/drag_screen.h"

/// Remembers one of the player's items from one moment to a later one: across a drag, a pop-up or a question.
class HeldItem {
 public:
  explicit HeldItem(const EmhItem& item);

  /// The item as the model has it now. Null when it is gone, or something else has taken its place.
  ItemRef get() const;

 private:
  int position_;
  int id_;
};

/// What a finger picks up from the cell that shows a position.
using PickUpAt = std::function<std::optional<Cargo>(Node& cell, int position)>;
using ItemDrop = std::function<void(const ItemRef& item, Node& target)>;

/// Lifts the item at `position` out of its cell; nothing when there is none. `onDrop` runs only if it is still there.
std::optional<Cargo> pickUpItem(Node& cell, int position, ItemDrop onDrop);
/// The same for all the cells of a grid.
PickUpAt pickUpItems(ItemDrop onDrop);
