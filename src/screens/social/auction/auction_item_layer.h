#pragma once

#include <functional>

#include "client/auction/auction.h"
#include "ui/screen/ui_layer.h"

/// One item of the auction in its list: its picture, name and price, and the button that bids for it.
class AuctionItemLayer : public UILayer {
 public:
  /// Told the item's id when the player would bid for it.
  using OnBid = std::function<void(int itemId)>;
  AuctionItemLayer(const AuctionItem& offer, OnBid onBid)
      : itemId_(offer.id), offer_(offer), onBid_(std::move(onBid)) {}
  bool init() override;

  int itemId() const { return itemId_; }
  /// Draws the price and whose bid it is afresh: from `now`, the offer as the auction has it now, or as the row last
  /// had it when none is given.
  void refreshLayer(const AuctionItem* now = nullptr);

 private:
  void handleBid();

  int itemId_;
  /// As it was when the row was built: its picture and name do not change within one auction.
  AuctionItem offer_;
  OnBid onBid_;
};
