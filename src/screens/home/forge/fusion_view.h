#pragma once

#include <optional>
#include <string_view>

#include "screens/home/forge/forge_tab.h"
#include "ui/router/preload_list.h"
#include "widgets/choice.h"

/// The synthesis tab's second view, where the server allows it: a primary gem and one of another primary colour give a
/// fused gem, and two equal fused gems give one of the next level.
class FusionView {
 public:
  FusionView(UILayer& screen, const ForgeSelection& selection) : screen_(screen), selection_(selection) {}

  /// The looks of its button and the common view's, chosen and not.
  static void preload(PreloadList& list);

  void bind();
  /// Shows the view that the selected item starts in: this one for a fused gem, and the common one for anything else.
  void draw();
  /// The player has tapped an item of the bag, after which another gem at its limit is worth telling of again.
  void noteBagTap(int position);

 private:
  /// One way to fuse the selected gem.
  struct Fusion;

  /// What the chosen view shows below its buttons.
  void showFusion(bool fusing);
  void clearRow(int row);
  void drawRow(int row, const ItemRef& gem, const Fusion& fusion);
  void warnOfLevelLimit(int position);
  Node* holder(int row, std::string_view part) const;
  void setCaption(int row, std::string_view part, std::string_view text) const;

  UILayer& screen_;
  const ForgeSelection& selection_;
  /// The common view and this one.
  Choice views_;
  std::optional<int> warnedPosition_;
};
