/*
 * Lets the player choose an amount for one auction item and sends it as a bid. Handlers look the
 * item up afresh through offer(), so prices follow the client's current auction data, and the
 * pop-up closes itself once the item is gone. amount_ is the bid being prepared; sent_ marks one
 * that awaits its answer, which either closes the pop-up or leaves it open for another try.
 */
#include "screens/social/auction/auction_bid_layer.h"

#include "client/auction/auction_requests.h"
#include "client/client.h"
#include "client/lookup.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/social.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/auction/auction_pieces.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"

namespace {

constexpr Color myBidColour{255, 0, 0};
constexpr Color priceColour{97, 16, 6};
constexpr float closingDelay = 0.1f;

}  // namespace

bool AuctionBidLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AuctionBid))) return false;
  const auto held = offer();
  if (!held) return false;
  onTap("btn_close", &AuctionBidLayer::handleClose);
  onTap("btn_sub", &AuctionBidLayer::handleSub);
  onTap("btn_add", &AuctionBidLayer::handleAdd);
  onTap("btn_add_double", &AuctionBidLayer::handleAddDouble);
  onTap("btn_confirm", &AuctionBidLayer::handleConfirm);
  const SubscriptionOptions options{.classType = "AuctionBidLayer"};
  listen(event::auctionUp, &AuctionBidLayer::event_refresh, options);
  listen(event::auctionUpFail, &AuctionBidLayer::event_auction_up_fail, options);
  listen(event::auctionGetInfo, &AuctionBidLayer::event_auctionGetInfo, options);

  // The lowest bid offered is one step above the price: price 100 and step 10 start at 110.
  amount_ = safeAdd(held->price, held->min);
  showCurrency(node("layer_price_icon1"), held->currency);
  showCurrency(node("layer_price_icon2"), held->currency);
  refreshPrice();
  Utility::checkTeach(*this);
  return true;
}

std::optional<AuctionItem> AuctionBidLayer::offer() {
  const AuctionInfo& auction = client().auction;
  std::optional<AuctionItem> found;
  // The auction is compared first, since the same item id in another auction would find a
  // different item.
  if (auction.id == bid_.auctionId) found = copyBy(auction.offers, &AuctionItem::id, bid_.itemId);
  // Closes only when the layer has a parent; init also reports a missing offer by returning false.
  if (!found && parent()) handleClose();
  return found;
}

void AuctionBidLayer::refreshPrice() {
  const auto held = offer();
  if (!held) return;
  setText("lab_price1", held->price);
  auto* title = node<Label>("lab_price_title1");
  title->setText(word("activityWord.plist", held->me ? "my_price" : "price"));
  title->setColor(held->me ? myBidColour : priceColour);
  setText("lab_price2", amount_);
}

// There is no upper bound: the server judges what the player can pay.

void AuctionBidLayer::handleSub() {
  const auto held = offer();
  if (!held) return;
  amount_ = safeSubtract(amount_, held->min);
  // Keeps the amount at least one step above the current price. With price 100 and step 10, 120
  // goes down to 110; the next press reaches 100 and is put back to 110.
  if (amount_ <= held->price) amount_ = safeAdd(held->price, held->min);
  refreshPrice();
}

void AuctionBidLayer::handleAdd() {
  if (const auto held = offer()) amount_ = safeAdd(amount_, held->min);
  refreshPrice();
}

void AuctionBidLayer::handleAddDouble() {
  if (const auto held = offer()) amount_ = safeAdd(amount_, safeMultiply(held->min, 2));
  refreshPrice();
}

void AuctionBidLayer::handleConfirm() {
  if (!offer()) return;
  // The last second counts as over: the player gets a warning, nothing is sent and the pop-up
  // stays.
  if (client().auction.secondsToEnd() < 1) return Utility::showWarningWithKey("bid_timeout");
  AuctionRequests::sendAuctionUp(bid_.itemId, amount_);
  sent_ = true;
}

void AuctionBidLayer::event_refresh() {
  refreshPrice();
  // The event refreshes the price in any case, but closes the pop-up only if a bid was sent from
  // here. The exchange clears the mark, so a second event does not start the closing again.
  if (!std::exchange(sent_, false)) return;
  after("close", closingDelay, [this] { handleClose(); });
}

/// The pop-up takes another confirmation.
void AuctionBidLayer::event_auction_up_fail() { sent_ = false; }

/// The next auction may reuse the item's id for another item.
void AuctionBidLayer::event_auctionGetInfo() { refreshPrice(); }
