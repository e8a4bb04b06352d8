#pragma once

#include <array>

#include "screens/home/items/item_grid.h"
#include "ui/screen/drag_screen.h"
#include "widgets/choice.h"

/// Items dragged from the bag into ten slots, and broken down into stars for gold.
class DecomposeLayer : public DragScreen {
 public:
  bool init() override;
  void handleClose() override;
  void handleHelp() override;

 private:
  void bindSlots();
  void refreshBag();
  void refreshExtBag();
  void refreshPrices();
  void refreshGetStarCount();
  void refreshDouble();
  void refreshStarsCount();
  void handleDecompose();
  void decomposeAction();

  void placeEqu(const EmhItem& item, Node& target);
  /// Says why the item can't be laid there, or lays it.
  void placeAt(const EmhItem& item, int position);
  /// Says why the item can't be broken down.
  static void object(const EmhItem& item);
  void showBagItemInfo(int position);
  int filledSlots() const;

  ItemGrid grid_;
  std::array<Node*, 10> slots_{};
  Choice doubled_;
};
