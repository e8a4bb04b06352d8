#pragma once

#include <vector>

#include "ui/screen/ui_layer.h"

/// Every skill of the game, four to a master, with the masters' marks. It is a member of its screen.
class SkillGrid {
 public:
  struct Cell {
    Node* node;
    int skillId;
    Sprite* icon;
    /// Darkens a skill that is not learned.
    Sprite* cover;
  };

  /// Once the screen has its layout. What a touch on a cell does is up to the screen.
  void build(UILayer& screen);
  void refresh();
  const std::vector<Cell>& cells() const { return cells_; }

 private:
  struct Marks {
    Node* plain;
    Node* mastered;
    /// Only some layouts have it.
    Node* defied;
  };

  std::vector<Cell> cells_;
  std::vector<Marks> marks_;
};
