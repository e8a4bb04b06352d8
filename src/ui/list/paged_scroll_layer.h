#pragma once

#include "ui/list/scroll_list.h"

/// The list of most screens. It follows the finger as far as that goes, and its items carry their own touch areas.
/// Items hang from the window's top edge also when the list is horizontal, as layers with a layout do.
class PagedScrollLayer : public ScrollList {
 public:
  static Owned<PagedScrollLayer> layerWithSize(Size window, Owned<UILayer> content = nullptr);

  explicit PagedScrollLayer(Size window = {}, ScrollDirection direction = ScrollDirection::Vertical,
                            Owned<UILayer> content = nullptr);

  void setScrollType(ScrollDirection direction) { rules().direction = direction; }
  void setAddDir(ScrollOrder order) { rules().order = order; }

  /// Centres an item of a horizontal list, taking all to be as wide as that one; then any list springs into range.
  void setScrollIndex(int index);
};
