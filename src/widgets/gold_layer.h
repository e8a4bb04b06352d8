#pragma once

#include "ui/screen/ui_layer.h"

class PreloadList;

/// The small bar of gold and diamonds in a screen's corner. It may show refining stones too, and has a slot for one
/// more currency or item.
class GoldLayer : public UILayer {
 public:
  static constexpr int tagOnScreen = 1907;
  static constexpr int noOtherIcon = -1;

  /// For the loader of a screen that puts the bar on.
  static void preload(PreloadList& list);

  bool init() override;
  void initLayer(bool showRefine);
  void refresh();

  /// Shows a prop's picture in the extra slot.
  void setOtherIcon(int itemId);
  /// Shows any picture there, in a small frame. Null changes nothing.
  void refreshOtherIcon(Owned<Node> icon);
  void refreshOtherCount(int count);

 private:
  bool showRefine_ = false;
};

namespace Utility {

/// Puts the bar on `screen`, `offset` away from the window's lower left corner. Without a screen it goes into the
/// corner of the running scene. Null when it can't be made.
GoldLayer* createGoldLayer(Node* screen, Point offset = {}, bool showRefine = false);

}  // namespace Utility
