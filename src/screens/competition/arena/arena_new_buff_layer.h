#pragma once

#include <array>
#include <vector>

#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// Bonuses for the honour arena's fights, bought a stack at a time with gold: ten kinds on two pages, each with its
/// stacks as a value and a gauge and the price of its next stack. They all run out together, and can be cleared.
class ArenaNewBuffLayer : public UILayer {
 public:
  /// The kinds, in the order in which they are shown.
  static constexpr std::array displayOrder{10, 11, 5, 4, 16, 15, 9, 8, 14, 17};

  bool init() override;

  void handleAdd(int kind);
  void handleClearBuff();

 private:
  /// Which reply the screen is drawn after.
  enum class Redraw { Fetched, Bought, Cleared };

  void createScroll();
  Owned<UILayer> createBuffScrollItem(std::size_t first);
  Owned<UILayer> createBuffItem(std::size_t place);
  void refresh_initBuff(Redraw after);
  void showFirstPrice(UILayer& row);

  PagedScrollLayer* list_ = nullptr;
  /// One a kind, in the display order.
  std::vector<UILayer*> rows_;
};
