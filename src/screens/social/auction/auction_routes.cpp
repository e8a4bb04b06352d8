/*
 * Enters the auction's screens and row layouts in the route table, under the ids by which the rest
 * of the auction's code opens them and looks up their layouts. Both pop-ups name the auction as
 * the screen they lie over.
 */
#include "screens/social/auction/auction_routes.h"

#include "screens/social/auction/auction_bid_layer.h"
#include "screens/social/auction/auction_last_info_layer.h"
#include "screens/social/auction/auction_layer.h"
#include "ui/router/route_table.h"

void addAuctionRoutes(RouteTable& routes) {
  routes.add<AuctionLayer>(LayerId::Auction).layout("auction.map").readsAhead(AuctionLayer::preload);
  // Both are opened from the auction, over it.
  routes.add<AuctionBidLayer>(LayerId::AuctionBid)
      .layout("auction_up.map")
      .sample({.answers = {{"auc.getinfo"}},
               .argument = [] { return AuctionBid{.auctionId = 7, .itemId = 1}; },
               .over = LayerId::Auction});
  routes.add<AuctionLastInfoLayer>(LayerId::AuctionLastInfo)
      .layout("auction_last_info.map")
      .readsAhead({LayoutId::AuctionResultRow})
      .sample({.over = LayerId::Auction});
  // The rows have no route of their own, only a layout id. The switches are ignored, so the same
  // map is used whatever they are.
  routes.addLayout(LayoutId::AuctionRow, [](const RouteSwitches&) { return "auction_item.map"; });
  routes.addLayout(LayoutId::AuctionResultRow, [](const RouteSwitches&) { return "auction_last_info_item.map"; });
}
