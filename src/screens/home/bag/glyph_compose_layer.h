#pragma once

#include <set>
#include <vector>

#include "client/amulet/amulet.h"
#include "ui/list/pager.h"
#include "ui/screen/ui_layer.h"

/// Feeds glyphs of the same kind to one glyph of the bag, for their experience.
class GlyphComposeLayer : public UILayer {
 public:
  /// The position of the glyph.
  using Argument = int;

  explicit GlyphComposeLayer(int position) : position_(position) {}

  bool init() override;
  void handleClose() override;

 private:
  Found<Glyph> glyph() const;
  /// What one of the page's ten places shows; null for an empty one.
  const Glyph* foodAt(int place) const;

  void handleBtnSelect(int place);
  void handleBtnAllSelect();
  void handleBtnCompose();
  void event_upgradeglyphs();

  void refresh();
  void drawPlace(int place);
  /// The amount floats up, and is added as it appears.
  void showGetExp(int amount);
  void addExp(int amount);
  void reSetExp();

  int position_;
  Pager pager_;
  /// The glyph's own experience, and that of the chosen food.
  int shownExp_ = 0;
  bool allSelected_ = false;
  std::set<int> chosen_;  ///< the positions of the glyphs chosen as food
  /// The positions of the food in the last request.
};
