#pragma once

#include "client/auction/auction.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"

/// How the auction before ended: each item with its winner and the price paid.
class AuctionLastInfoLayer : public UILayer {
 public:
  bool init() override;

 private:
  void initLayer();
  void createItem(const AuctionItem& result);

  PagedScrollLayer* results_ = nullptr;
};
