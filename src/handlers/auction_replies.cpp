/*
 * Keeps model().auction in step with the server: the offers of the current period, the results of
 * the last one and the number of rewards waiting. A period's offers are read in full once, and
 * later replies with the same id change only the bids. Each handler stores its data before it
 * fires its event.
 */
#include "handlers/auction_replies.h"

#include "client/auction/auction.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "core/index_by.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

AuctionItem readOffer(const Reply& entry) {
  return {.item = NetPort::getActivityItemFromObj(entry.object(key::item)),
          .id = entry.integer(key::id),
          .currency = entry.integer(key::currency),
          .price = entry.integer(key::price),
          .min = entry.integer(key::min),
          .me = entry.flag(key::me)};
}

// A result carries the winner's name but no id, "min" or "me", so those fields keep their
// defaults.
AuctionItem readResult(const Reply& entry) {
  return {.item = NetPort::getActivityItemFromObj(entry.object(key::item)),
          .currency = entry.integer(key::currency),
          .price = entry.integer(key::price),
          .uname = entry.text(key::uName)};
}

void updateBid(AuctionItem& offer, const Reply& bid) {
  offer.price = bid.integer(key::price);
  offer.me = bid.flag(key::me);
}

// Finds the offer by id and passes it to the overload above; a bid for an id that is not held is
// dropped.
void updateBid(const Reply& bid) {
  if (AuctionItem* offer = findBy(model().auction.offers, &AuctionItem::id, bid.integer(key::id)))
    updateBid(*offer, bid);
}

void dealAuctionGetInfo(const Reply& reply) {
  AuctionInfo& auction = model().auction;
  // Has to be compared before the next line overwrites the held id, or every reply would seem to
  // belong to the same period.
  const bool samePeriod = reply.integer(key::id) == auction.id;
  auction.id = reply.integer(key::id);
  auction.endtime.start(reply.integer(key::endTime));
  auction.num = reply.integer(key::num);
  if (samePeriod) {
    // The index leads to the elements of auction.offers themselves, so the vector must not grow or
    // shrink during the loop. Bids whose id it does not hold are skipped.
    const auto offers = indexBy(auction.offers, &AuctionItem::id);
    for (const Reply& bid : reply.objects(key::list)) {
      if (const auto offer = offers.find(bid.integer(key::id)); offer != offers.end()) updateBid(*offer->second, bid);
    }
  } else {
    auction.des = reply.text(key::des);
    auction.offers = reply.list(key::list, readOffer);
  }
  fire(event::auctionGetInfo, samePeriod);
}

void dealAuctionUp(const Reply& reply) {
  updateBid(reply);
  fire(event::auctionUp, true);
}

void dealAuctionLastInfo(const Reply& reply) {
  model().auction.lastOffers = reply.list(key::list, readResult);
  fire(event::auctionLastInfo);
}

/// "num" is what still waits. When that is as much as before, the bag had no room for any of it.
void dealAuctionGetReward(const Reply& reply) {
  const int waiting = reply.integer(key::num);
  // With 3 waiting before, a reply of 3 shows the warning, while 1 or 0 shows success. The old
  // number must therefore be compared before it is replaced below.
  if (waiting > 0 && waiting == model().auction.num) {
    Utility::showWarningWithKey("use_fullbag");
  } else {
    Utility::showInfoWithKey("get_ok");
  }
  model().auction.num = waiting;
  fire(event::auctionGetReward);
}

}  // namespace

void addAuctionReplies(ReplyTable& table) {
  table.add(cmd::aucGetInfo, dealAuctionGetInfo);
  table.add(cmd::aucUp, dealAuctionUp)
      .warns({{11, "bid_fail"}, {13, "drop_lv_limit"}})
      .firesOnFailure(event::auctionUpFail);
  table.add(cmd::aucLastInfo, dealAuctionLastInfo);
  table.add(cmd::aucGetReward, dealAuctionGetReward);
  table.add(cmd::aucExit);
}
