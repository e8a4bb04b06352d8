/*
 * Checks how auction replies update the held offers and which events and prompts follow. The
 * fixture loads period 7 with five offers and drops the events of that load. A later auc.getinfo
 * is compared with the held period: the same id merges bids into the offers, another id replaces
 * them.
 */
#include "client/auction/auction.h"

#include "client/auction/auction_requests.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;

class Auction : public SignedIn {
 protected:
  Auction() {
    receive("auc.getinfo");
    firedEvents();
  }

  const AuctionInfo& auction = client().auction;
};

TEST_F(Auction, TheSamePeriodOnlyUpdatesBidsAndANewOneReplacesTheOffers) {
  // Period 7 is the one already held, so only bids change: offer 2 goes from 200 to 250 and keeps
  // its quantity, id 9 matches no offer and is ignored, and the new description is not taken.
  receive("auc.getinfo", R"({"id": 7, "des": "new", "list": [{"id": 2, "price": 250, "me": true}, {"id": 9}]})");
  EXPECT_THAT(auction.offers, inOrder(&AuctionItem::price, 100, 250, 300, 450000, 80));
  EXPECT_EQ(auction.offers[1].item.qty, 5);
  EXPECT_NE(auction.des, "new");

  // Another period replaces everything, so a reply without a list leaves no offers at all.
  receive("auc.getinfo", R"({"id": 8, "des": "new"})");
  EXPECT_THAT(auction.offers, testing::IsEmpty());
  EXPECT_EQ(auction.des, "new");
  EXPECT_THAT(firedEvents(), ElementsAre("auction_getinfo:1", "auction_getinfo"));
}

TEST_F(Auction, BidsOfTheSamePeriodFindTheirOffersInAnyOrderAndTheFirstOfTwoThatShareAnId) {
  receive("auc.getinfo", R"({"id": 8, "list": [{"id": 1, "price": 10}, {"id": 2, "price": 20}, {"id": 1, "price": 30},
                                               {"id": 3, "price": 40}]})");
  // Bids are matched by id, not by place. 41 reaches the last offer, id 5 finds none, and both
  // bids for id 1 go to the first offer that has it, 11 and then 12, so the third offer keeps 30.
  receive("auc.getinfo", R"({"id": 8, "list": [{"id": 3, "price": 41, "me": true}, {"id": 5, "price": 99},
                                               {"id": 1, "price": 11}, {"id": 1, "price": 12}]})");
  EXPECT_THAT(auction.offers, inOrder(&AuctionItem::price, 12, 20, 30, 41));
  EXPECT_THAT(auction.offers, inOrder(&AuctionItem::me, false, false, false, true));
}

TEST_F(Auction, ABidGoesOutAndComesBackIntoItsOffer) {
  AuctionRequests::sendAuctionUp(3, 410);
  settle();
  EXPECT_EQ(lastRequest("auc.up"), (sfs::Object{{"id", 3}, {"price", 410}}));
  EXPECT_THAT(auction.offers, inOrder(&AuctionItem::price, 100, 200, 410, 450000, 80));
  EXPECT_THAT(firedEvents(), ElementsAre("auction_up:1"));
}

TEST_F(Auction, CollectingNothingMeansThatTheBagIsFull) {
  // The reply tells only how many are left. 2 counts as nothing collected and brings the full bag
  // warning, while 1 means that something was taken out.
  receive("auc.getreward", R"({"num": 2})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "use_fullbag"));
  receive("auc.getreward", R"({"num": 1})");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "get_ok"));
  EXPECT_EQ(auction.num, 1);
}

TEST_F(Auction, Refusals) {
  // The list at the end of a row names the events that the refusal must fire as well.
  expectRefusals({{"auc.up", 11, "bid_fail", {"auction_up_fail"}},
                  {"auc.up", 12, "error0", {"auction_up_fail"}},
                  {"auc.exit", 3, "error0"}});
}

}  // namespace
