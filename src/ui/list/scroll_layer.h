#pragma once

#include <functional>

#include "ui/list/scroll_list.h"

/// A list that tells which item was tapped, and that the finger cannot pull far beyond its ends.
class ScrollLayer : public ScrollList {
 public:
  static Owned<ScrollLayer> layerWithWidthAndHeight(ScrollDirection direction, int width, int height,
                                                    ScrollOrder order = ScrollOrder::TopDown);

  explicit ScrollLayer(Size window = {}, ScrollDirection direction = ScrollDirection::Vertical,
                       ScrollOrder order = ScrollOrder::TopDown);

  void setTouchEnable(bool enabled) { rules().touchEnabled = enabled; }
  /// Whether a drag moves the items even when they fit the window.
  void setScrollFlag(bool always) { rules().scrollsAlways = always; }
  /// Runs after a tap has set `chosenIndex`.
  void setChoosedCallBack(std::function<void()> callback) { callbacks().chosen = std::move(callback); }

 protected:
  void onCleanUp() override;
};
