#pragma once

#include <array>

#include "screens/home/items/item_drag.h"

/// The bag's three slots for things that are to be combined: the main one and two for materials. It is a member of its
/// screen, whose layout may lack the slots.
class SynthesisBench {
 public:
  /// `onTap` gets a slot's position.
  void bind(DragScreen& screen, const std::function<void(int position)>& onTap, const PickUpAt& pickUp);
  void draw();
  /// Lays the item in the slot that `target` is, or says why it can't lie on the bench.
  void placeSynthesis(const EmhItem& item, const Node& target) const;

 private:
  bool getIsCanSynthesis(const EmhItem& item, const Node& target) const;

  /// In the order of their positions.
  std::array<Node*, 3> slots_{};
  Node* cost_ = nullptr;
};
