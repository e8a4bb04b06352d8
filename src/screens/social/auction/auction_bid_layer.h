#pragma once

#include <optional>

#include "client/auction/auction.h"
#include "ui/screen/ui_layer.h"

/// Which item of which auction a bid is for. An item's id means another item in the next auction.
struct AuctionBid {
  int auctionId = 0;
  int itemId = 0;
};

/// Raises the bid for one item by its step, or twice that, and sends it.
class AuctionBidLayer : public UILayer {
 public:
  using Argument = AuctionBid;
  explicit AuctionBidLayer(AuctionBid bid) : bid_(bid) {}
  bool init() override;

 private:
  /// Null once the auction has moved on or the item has gone; the pop-up has closed itself then.
  std::optional<AuctionItem> offer();
  void refreshPrice();
  void handleSub();
  void handleAdd();
  void handleAddDouble();
  void handleConfirm();
  void event_refresh();
  void event_auction_up_fail();
  void event_auctionGetInfo();

  AuctionBid bid_;
  int amount_ = 0;
  bool sent_ = false;
};
