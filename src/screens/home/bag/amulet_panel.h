#pragma once

#include <array>
#include <optional>

#include "client/amulet/amulet.h"
#include "screens/home/items/item_grid.h"

/// The worn amulet of one equipment set with its four glyph holes, and the dragging of amulets and glyphs to and from
/// them. It is a member of its screen, and does nothing unless it was bound.
class AmuletPanel {
 public:
  AmuletPanel() = default;
  AmuletPanel(const AmuletPanel&) = delete;
  AmuletPanel& operator=(const AmuletPanel&) = delete;

  /// An amulet is taken off by dropping it on a cell for which `amuletCell` answers a position.
  void bind(DragScreen& screen, std::function<std::optional<int>(const Node& target)> amuletCell);
  void refreshAmuletEqu(int set);

  std::optional<Cargo> pickUpAmulet(Node& cell, int position);
  std::optional<Cargo> pickUpGlyph(int position);

 private:
  /// Any of its nodes may be missing.
  struct Hole {
    Node* button = nullptr;
    Node* lock = nullptr;
    Node* cell = nullptr;
    Node* caption = nullptr;
  };

  Found<Amulet> wornAmulet() const;
  /// `glyph` is null without an amulet.
  void drawHole(const Hole& hole, const Glyph* glyph);
  void setBtnOpenGlyph(std::size_t hole);
  void placeAmulet(const Amulet& amulet, const Node& target) const;
  void placeGlyph(const Glyph& glyph, const Node& target) const;

  DragScreen* screen_ = nullptr;
  std::function<std::optional<int>(const Node&)> amuletCell_;
  Node* slot_ = nullptr;
  std::array<Hole, 4> holes_;
  int set_ = 0;
};
