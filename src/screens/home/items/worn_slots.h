#pragma once

#include <array>
#include <functional>
#include <optional>

#include "screens/home/items/item_drag.h"
#include "ui/figure/figures.h"
#include "ui/router/preload_list.h"

/// One equipment set: the eight pieces, the pet and the coat in their slots, and the hero in "area_role" wearing them.
/// It is a member of its screen.
class WornSlots {
 public:
  struct Options {
    /// Also for an empty slot.
    std::function<void(int position)> onTap;
    PickUpAt pickUp;
  };

  static constexpr int slotCount = 10;

  WornSlots() = default;
  WornSlots(const WornSlots&) = delete;
  WornSlots& operator=(const WornSlots&) = delete;

  /// What `draw` shows in the slots of each set, the active one that a screen starts on first, and the hero that it
  /// dresses, for its route to read ahead, with the screen's purse.
  static void preload(PreloadList& list);

  void bind(DragScreen& screen, Options options);
  /// From now on the slots stand for this set's positions.
  void draw(int set);
  bool isDrawn() const { return drawn_; }

  /// Nothing for a node that is none of the slots.
  std::optional<int> positionOf(const Node& slot) const;
  /// Null for a position that is not of the shown set.
  Node* slotAt(int position) const;
  /// The pieces by their type, then the pet and the coat.
  const std::array<Node*, slotCount>& slots() const { return slots_; }

 private:
  void refreshRoleAni();

  std::array<Node*, slotCount> slots_{};
  Node* figureHolder_ = nullptr;
  ComingFigure figure_;
  int set_ = 0;
  bool drawn_ = false;
};
