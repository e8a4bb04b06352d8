#pragma once

#include "screens/home/details/info_window.h"

class ItemInfoContentLayer;

/// An item's details in the middle of the window; on request, with those of what is worn in its place beside them.
class ItemInfoLayer : public InfoWindow {
 public:
  /// Adds the pop-up to `parent`. Null when it can't be made.
  static ItemInfoLayer* layerWithItem(Node& parent, ItemRef item, const ItemInfoOptions& options);

  explicit ItemInfoLayer(ItemRef item) : item_(std::move(item)) {}
  bool init() override { return initWindow(); }

 private:
  static std::vector<Button> buttonsOf(ItemButtons style);

  void layOut(const ItemInfoOptions& options);
  ItemInfoContentLayer* addDescription(const ItemInfoOptions& options);
  void handleCoatEvoAttr();

  ItemRef item_;
};
