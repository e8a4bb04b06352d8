/*
 * Asks the server for the results of the auction before and fills the pop-up's list when they
 * arrive. `init` only prepares the empty list and sends the request; the event then runs
 * `initLayer`, which builds the rows from `client().auction.lastOffers`.
 */
#include "screens/social/auction/auction_last_info_layer.h"

#include "client/auction/auction_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/social.h"
#include "screens/social/auction/auction_pieces.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"

bool AuctionLastInfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AuctionLastInfo))) return false;
  onTap("btn_close", &AuctionLastInfoLayer::handleClose);
  results_ = addListOver(node("content_bg"));
  listen(event::auctionLastInfo, &AuctionLastInfoLayer::initLayer);
  // Sent after `listen`, so that the answer can't come before anything waits for it.
  AuctionRequests::sendAuctionLastInfo();
  Utility::checkTeach(*this);
  return true;
}

void AuctionLastInfoLayer::initLayer() {
  // Cleared before the check for an empty result, so a second event neither doubles the rows nor
  // leaves old ones under the warning.
  results_->removeAllSubNode(true);
  const std::vector<AuctionItem>& results = client().auction.lastOffers;
  if (results.empty()) return Utility::showWarningWithKey("last_auction_null");
  for (const AuctionItem& result : results) createItem(result);
}

void AuctionLastInfoLayer::createItem(const AuctionItem& result) {
  UILayer* row = results_->addRow(routeTable().layoutOf(LayoutId::AuctionResultRow));
  showOfferIcon(*row, "btn_icon", result.item);
  row->setText("lab_item_name", offerName(result.item));
  row->setText("lab_name", result.uname);
  row->setText("lab_price", result.price);
  showCurrency(row->node("layer_price_icon"), result.currency);
}
