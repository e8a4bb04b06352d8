#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"
#include "ui/screen/ui_layer.h"

/// A menu of buttons beside whatever was tapped. Add the items, call `completeAdd` (again for another arrow), then
/// place it. A touch outside closes it; a tap on an item does not.
class PopMenuLayer : public UILayer {
 public:
  /// Where the little arrow that points at the menu's subject sits.
  enum class Arrow { LeftTop = 1, LeftMiddle = 2, LeftBottom = 3, RightMiddle = 4 };

  bool init() override;
  /// What any of them draws, by the names in the picture folder: for a loader that runs before the first one comes.
  static std::vector<std::string> pictures();

  /// For the items that are added from now on, and for the frame.
  void setItemWidth(int width) { itemWidth_ = width; }
  void addMenuItem(std::string_view text, Callback handler);
  void completeAdd(Arrow arrow);

 private:
  Owned<Layer> createBgLayer(Arrow arrow) const;
  int totalHeight() const;

  std::vector<Node*> items_;
  Node* frame_ = nullptr;
  int itemWidth_ = 86;
};
