#pragma once

#include <cstdint>

#include "screens/home/hub/icon_row.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class HomeTalkLayer;

/// The buttons that fold out of the status bar's corner: a row along the bottom, and a column up the side.
class FunctionBar {
 public:
  explicit FunctionBar(UILayer& screen) : screen_(screen) {}

  /// The corner's looks, folded and unfolded.
  static void preload(PreloadList& list);

  /// Takes the buttons as the layout has them, unfolded, and folds them.
  void start();
  /// Does nothing while the last change is still under way.
  void toggle();
  /// Counts unread mail and friend requests: on their buttons, or while those are folded away on the corner's.
  void refreshNewInfo();
  /// The strip lies where the row unfolds, so it is collapsed and slid out of the way meanwhile.
  void makeRoomFrom(HomeTalkLayer* chatStrip);

 private:
  void foldButton(Node& button, Point fromCorner);
  void slideGround();
  void slideChatStrip();
  void finishToggle();
  void enableButtons(bool enabled);

  UILayer& screen_;
  Handle<Sprite> corner_;
  IconRow row_;
  IconRow column_;
  bool open_ = true;
  std::int64_t lastToggle_ = 0;

  Handle<HomeTalkLayer> chatStrip_;
  Point chatRest_;
};
