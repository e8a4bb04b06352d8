#pragma once

#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// Every skill of the game, four to a master, with the masters' marks. It is a member of its screen.
class SkillGrid {
 public:
  struct Cell {
    Node* node;
    int skillId;
    /// Null until the icons are in.
    Sprite* icon;
    /// Darkens a skill that is not learned.
    Sprite* cover;
  };

  /// Once the screen has its layout. The cells and the marks are there at once; the skills' icons come in a frame
  /// after, before the screen is shown. What a touch on a cell does is up to the screen.
  void build(UILayer& screen);
  /// What the icons draw, for the screen's route to read ahead.
  static void preload(PreloadList& list);
  /// What is learned and mastered; icons that are not in yet show it when they come.
  void refresh();
  const std::vector<Cell>& cells() const { return cells_; }

 private:
  struct Marks {
    Node* plain;
    Node* mastered;
    /// Only some layouts have it.
    Node* defied;
  };

  void addIcons();
  void showLearned() const;

  std::vector<Cell> cells_;
  std::vector<Marks> marks_;
  bool iconsIn_ = false;
  /// The icons show what is learned only once it is known; until then they are as they were made.
  bool learnedKnown_ = false;
};
