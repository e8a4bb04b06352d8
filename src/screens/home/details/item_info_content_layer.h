#pragma once

#include "screens/home/details/item_columns.h"
#include "ui/screen/touch_rect.h"

class ScrollList;

/// An item's description, which scrolls in a window of the given size. It keeps nothing of the item.
class ItemInfoContentLayer : public Node {
 public:
  static Owned<ItemInfoContentLayer> layerWithItem(const EmhItem& item, Size size, const DescriptionOptions& options);

  // A button that the description does not have ignores its handler; one whose column comes later takes it then.
  void setBtnCompare(TapHandler handler);
  void setBtnCoatEvoAttr(TapHandler handler);

 private:
  Owned<DetailColumn> createColumn(const EmhItem& item, const DescriptionOptions& options);
  void bind(Node* button, const TapHandler& handler);

  ScrollList* list_ = nullptr;
  Node* compareButton_ = nullptr;
  Node* evolvedAttributesButton_ = nullptr;
  TapHandler compareHandler_;
  TapHandler evolvedAttributesHandler_;
};
