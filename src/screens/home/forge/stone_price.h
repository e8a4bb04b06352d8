#pragma once

#include "client/forge/materials.h"
#include "core/engine_names.h"

/// What one reinforcing or reset costs: a stone of the piece's tier, or gold when the bag has none.
class StonePrice {
 public:
  StonePrice(int equipmentLevel, StuffUse use);

  bool affordable() const;
  /// Puts the price at `at` in `holder`, in place of its children, and the stones that the player owns in `stock`.
  void draw(Node& holder, Point at, Node& stock) const;

 private:
  int level_;
  StuffUse use_;
  int stoneId_;
  int owned_;
};
