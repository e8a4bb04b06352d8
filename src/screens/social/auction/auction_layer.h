#pragma once

#include <vector>

#include "screens/social/auction/auction_item_layer.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"

/// The auction: the items on offer with their prices, the time to the start or the end, the player's money, and the
/// winnings that wait to be collected.
class PreloadList;

class AuctionLayer : public UILayer {
 public:
  /// The rows, the badges and the marks on the icons, which its loader reads before the offers come; the icons
  /// themselves only the answer names.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 private:
  void handleLastAuction();
  void handleMail();
  void initLayer(bool sameAuction);
  void run();
  void event_refresh_getreward();
  void refreshNewMail();
  void eventRefreshGold();
  void handleBid(int itemId);

  PagedScrollLayer* offers_ = nullptr;
  std::vector<Handle<AuctionItemLayer>> rows_;
};
