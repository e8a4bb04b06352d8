#pragma once

#include "battle/record/side.h"
#include "battle/scene/attribute_content.h"
#include "client/battle/battle_hero.h"
#include "core/engine_names.h"

class PreloadList;
class UILayer;

/// The sheet of a fighter's values and skills, which slides in from its side's edge of the screen in place of a button.
class FighterPanel {
 public:
  /// The frame and marks of a sheet, which a lost fight opens on both sides at its end, for the fight's loader.
  static void preload(PreloadList& list);

  /// Takes over the side's button of the screen's layout, which must outlive it.
  FighterPanel(UILayer& screen, Side side, CoatNaming naming);

  /// Closes the panel at once; it next opens on this hero.
  void showHero(const BattleHero& hero);
  void open();
  void close();

  /// Null until it is first opened for a hero.
  Node* sheet() const { return sheet_.get(); }

 private:
  void createAttLayer();
  void addClosingArea();
  /// The x, in `parent`, of a point that lies so far inside this side's edge of the screen.
  float xInside(float distance, const Node& parent) const;
  float sheetX(float shownWidth) const;
  int closingAreaTag() const { return 100 + numberOf(side_); }

  UILayer& screen_;
  Side side_;
  CoatNaming naming_;
  Node* button_;
  BattleHero hero_;
  Handle<Node> sheet_;
};
