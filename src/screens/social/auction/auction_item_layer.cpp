/*
 * Shows one auction offer as a row with icon, name, currency, price and a bid button. The button
 * does not bid itself but passes the item's id to onBid_. init sets icon, name and currency once;
 * refreshLayer updates only price, title and button.
 */
#include "screens/social/auction/auction_item_layer.h"

#include "client/client.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/auction/auction_pieces.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"

namespace {

constexpr Color myBidColour{255, 0, 0};
constexpr Color priceColour{80, 48, 0};

}  // namespace

bool AuctionItemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::AuctionRow))) return false;
  // Lets touches on the row pass on to what lies beneath it.
  setSwallowTouches(false);
  showOfferIcon(*this, "btn_icon", offer_.item);

  auto* name = node<Label>("lab_itemname");
  name->setText(offerName(offer_.item));
  // Measured after the text is set: a name taller than the first backing switches to the second.
  const bool tall = name->height() > node("layer_name1")->height();
  setVisible("layer_name1", !tall);
  setVisible("layer_name2", tall);
  showCurrency(node("layer_diamond"), offer_.currency);
  onTap("btn_bid", &AuctionItemLayer::handleBid);
  refreshLayer();
  return true;
}

void AuctionItemLayer::refreshLayer(const AuctionItem* now) {
  const AuctionInfo& auction = client().auction;
  // Without a newer offer, as in init, the row shows the one it holds.
  if (now) offer_ = *now;
  setText("lab_price", offer_.price);
  auto* title = node<Label>("lab_price_title");
  title->setText(word("activityWord.plist", offer_.me ? "my_price" : "price"));
  title->setColor(offer_.me ? myBidColour : priceColour);
  setEnabled("btn_bid", !auction.waitsToStart());
}

void AuctionItemLayer::handleBid() {
  if (client().auction.secondsToEnd() < 1) return Utility::showWarningWithKey("bid_timeout");
  if (onBid_) onBid_(itemId_);
}
