#pragma once

#include "client/items/info_popups.h"

/// An offer's details and price, as a panel that a shop places in its own layout. It stands on its lower left corner.
class ItemShowCard : public InfoPopup {
 public:
  ItemShowCard(ItemRef item, const ItemInfoOptions& options) : item_(std::move(item)), options_(options) {}
  bool init() override;
  void onTouchBegan(const Touch& touch) override;

 private:
  Node* addBuyButton();
  void addPrices(const Node* buyButton);
  void addDescription();

  void handleBtnCompare();
  void removeCompareLayer();

  ItemRef item_;
  ItemInfoOptions options_;
  Handle<Node> comparison_;
};
