/*
 * Follows an auction from its countdown through bidding to its successor, and the side business of
 * rewards, mail and past winners. The screen asks auc.getinfo on opening and again when the clock
 * says that the state must have changed; each answer either updates the rows of the same auction
 * or replaces them. A bid is made in a popup that belongs to one item of one auction, so it has to
 * go when the auction does. Tests choose the state by queueing an answer before the screen opens,
 * or push one later with receive.
 */
#include "client/auction/auction.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "core/constants/events/social.h"
#include "core/event_bus.h"
#include "screens/social/auction/auction_bid_layer.h"
#include "screens/social/auction/auction_item_layer.h"
#include "screens/social/auction/auction_last_info_layer.h"
#include "screens/social/auction/auction_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/screen/touch_rect.h"
#include "widgets/number_texts.h"

namespace {

using sfs::Object;

// Auction 7 runs for three hours more. Its first item stands at 100 with a step of 10, and the player holds the top
// bid; its second stands at 200 with a step of 20.
class Auction : public ByHand {
 protected:
  // The answer has to be queued before the screen opens, because opening sends the request;
  // without one the practice server replies with auction 7.
  void openAuction(std::string_view answer = {}) {
    if (!answer.empty()) server.answerNext("auc.getinfo", answer);
    open(LayerId::Auction);
    settle();
  }
  // The rows come in the order of the offers, so index 0 is item 1. They are looked up anew at
  // each call, as another auction replaces them.
  static std::vector<AuctionItemLayer*> rows() { return sandbox::allShown<AuctionItemLayer>(); }
  void bidFor(int row) {
    press(rows()[row]->node("btn_bid"));
    settle();
  }
  // Whether a button works is kept in the touch area that the row registered for it, not in the
  // button's node.
  static bool bidEnabled(int row) { return rows()[row]->getTouch(rows()[row]->node("btn_bid"))->getIsEnabled(); }
  std::size_t polls() { return sent("auc.getinfo"); }
  static std::string activity(std::string_view key) { return word("activityWord.plist", key); }
};

// The price is 100 and the step 10, so the bid opens at 110 and cannot go lower. The double button
// adds two steps, to 130, and the single one makes it 140.
TEST_F(Auction, ABidStartsOneStepAboveThePriceAndNeverGoesBelowThat) {
  openAuction();
  bidFor(0);
  ASSERT_NE(shown<AuctionBidLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_price1"), "100");
  EXPECT_EQ(textOf("lab_price_title1"), activity("my_price"));
  EXPECT_EQ(textOf("lab_price2"), "110");
  press("btn_sub");
  EXPECT_EQ(textOf("lab_price2"), "110");
  press("btn_add_double");
  EXPECT_EQ(textOf("lab_price2"), "130");
  press("btn_add");
  EXPECT_EQ(textOf("lab_price2"), "140");

  // Refuses only the first confirmation; the second goes to the practice server and carries the
  // same price of 140.
  server.answerNext("auc.up", R"({"ret": 11})");
  press("btn_confirm");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "bid_fail"));
  clearPrompts();
  ASSERT_NE(shown<AuctionBidLayer>(), nullptr) << "a refused bid may be sent again";
  press("btn_confirm");
  EXPECT_EQ(lastRequest("auc.up"), (Object{{"id", 1}, {"price", 140}}));
  // The popup closes shortly after the answer, and the row below already shows the new price.
  wait(0.2);
  EXPECT_EQ(shown<AuctionBidLayer>(), nullptr);
  EXPECT_THAT(texts(rows()[0]), testing::Contains("140"));
}

// The offers come with an answer after the auction opens; its loader has read their rows, badges and marks, and the
// icons that only the answer names are read by the decoders.
TEST_F(Auction, TheLoaderReadsAheadAllButTheIconsThatTheOffersName) {
  openAuction();
  std::vector<Node*> parts{nodeNamed("btn_get_reward"), nodeNamed("btn_mail")};
  for (AuctionItemLayer* row : rows()) parts.push_back(row);
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Auction, parts);
  // Makes sure that enough pictures were on show for the next check to mean something.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(4u)));
  EXPECT_THAT(pictures.unread,
              testing::Each(testing::AnyOf(testing::HasSubstr("Icon/"), testing::HasSubstr("public/icon_"))));
}

TEST_F(Auction, NoBidIsSentInTheLastSecond) {
  openAuction(R"({"@": "runningAuction", "endtime": 2})");
  bidFor(1);
  // Uses up the two seconds that the answer gave, with the popup still open; the confirmation is
  // then stopped before it reaches the server.
  wait(2);
  press("btn_confirm");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "bid_timeout"));
  EXPECT_EQ(sent("auc.up"), 0u);
}

TEST_F(Auction, AWaitingAuctionCountsDownToItsStartAndThenAsksAgain) {
  openAuction(R"({"@": "auctionAboutToStart"})");
  EXPECT_EQ(textOf("lab_time_title"), activity("actTimeTitle2"));
  EXPECT_FALSE(bidEnabled(0));
  // The start was 30 seconds away, so 20 are left here and 0 after the next wait. The countdown
  // rests at 0 without asking; the question goes out a second later.
  wait(10);
  EXPECT_EQ(textOf("lab_time"), Utility::createActivityTime(20));
  wait(20);
  EXPECT_EQ(textOf("lab_time"), Utility::createActivityTime(0));
  EXPECT_EQ(polls(), 1u);
  wait(1);
  settle();
  EXPECT_EQ(polls(), 2u);
  // It asks for the waiting auction by its own id, and the answer shows it running, with bids
  // allowed.
  EXPECT_EQ(lastRequest("auc.getinfo"), (Object{{"id", 8}}));
  EXPECT_EQ(textOf("lab_time_title"), activity("actTimeTitle"));
  EXPECT_TRUE(bidEnabled(0));
}

TEST_F(Auction, AnEndedAuctionIsAskedForEverySecondAndItsSuccessorClosesAnOpenBid) {
  openAuction(R"({"@": "runningAuction", "endtime": 5})");
  const int heard = client().auction.endtime.recvTime;
  bidFor(1);
  ASSERT_NE(shown<AuctionBidLayer>(), nullptr);
  // Holding the answers keeps the ended auction on the screen, so that the repeated questions can
  // be counted.
  server.hold("auc.getinfo");
  // Over 5 s after the answer, it is asked for once it has been over for 4 s of the clock, and then every second.
  ASSERT_TRUE(waitUntil([this] { return polls() > 1; }));
  EXPECT_EQ(polls(), 2u);
  // The end came 5 seconds after the answer was heard, and 4 more pass before the question: 5 + 4
  // = 9.
  EXPECT_EQ(clockSecond(), heard + 9);
  wait(0.5);
  EXPECT_EQ(polls(), 2u);
  wait(1);
  EXPECT_EQ(polls(), 3u);

  // The first question was answered on opening, so of three polls two are held; each needs its own
  // answer, or the practice server would reply with another auction.
  for (std::size_t held = 1; held < polls(); ++held) server.answerNext("auc.getinfo", R"({"@": "nextAuction"})");
  server.release("auc.getinfo");
  settle();
  EXPECT_EQ(client().auction.id, 9);
  // The popup was opened for the second row, and its item number could exist in the next auction
  // too; a bid left open would then go to the wrong item.
  EXPECT_EQ(shown<AuctionBidLayer>(), nullptr) << "item 2 of the next auction is another item";
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_THAT(texts(rows()[0]), testing::Contains("120"));
  const std::size_t asked = polls();
  wait(3);
  EXPECT_EQ(polls(), asked) << "the new auction has hours to run";
}

TEST_F(Auction, TheSameAuctionUpdatesItsRowsInPlace) {
  openAuction();
  AuctionItemLayer* second = rows()[1];
  // The id is still 7 and only item 2 is listed: its row takes the new price and the mark of the
  // player's bid, while item 1 keeps its 100.
  receive("auc.getinfo", R"({"id": 7, "endtime": 600, "num": 2, "list": [{"id": 2, "price": 260, "me": true}]})");
  // Compares the pointers, since a rebuilt row could show the same texts.
  ASSERT_EQ(rows()[1], second) << "not built anew";
  EXPECT_THAT(texts(second), testing::IsSupersetOf({activity("my_price"), std::string("260")}));
  EXPECT_THAT(texts(rows()[0]), testing::Contains("100"));
}

TEST_F(Auction, CollectingWithAFullBagKeepsTheCountAndNoItemsSaySo) {
  openAuction();
  EXPECT_THAT(texts(nodeNamed("btn_get_reward")), testing::Contains("2"));
  // The number still to collect stays at 2, which the screen takes to mean that the bag had no
  // room.
  server.answerNext("auc.getreward", R"({"num": 2})");
  press("btn_get_reward");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "use_fullbag"));
  clearPrompts();
  // The queued answer is used up, so this press collects; with nothing left the button is switched
  // off.
  press("btn_get_reward");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "get_ok"));
  EXPECT_FALSE(shown<AuctionLayer>()->getTouch(nodeNamed("btn_get_reward"))->getIsEnabled());
  EXPECT_FALSE(isShown("lab_auction_null"));

  // A different auction without offers, which brings up the notice that there are none.
  receive("auc.getinfo", R"({"id": 11, "endtime": 600, "num": 0, "list": []})");
  EXPECT_TRUE(isShown("lab_auction_null"));
}

TEST_F(Auction, NewMailLightsTheMailButtonOnceAndOnlyWhileItWaits) {
  // The practice mail must be gone before the screen opens, or the count of children taken below
  // would already include a glow.
  model().mail.newSystemMails.clear();
  model().mail.newBuddyMails.clear();
  openAuction();
  Node* mail = nodeNamed("btn_mail");
  const std::size_t plain = mail->childCount();
  model().mail.newBuddyMails.push_back({.id = 1});
  // Three arrivals for one waiting mail: the count and the glow must be replaced, not piled up to
  // six children.
  for (int arrival = 0; arrival < 3; ++arrival) fire(event::newInfo);
  EXPECT_EQ(mail->childCount(), plain + 2) << "a count and one glow";
  model().mail.newBuddyMails.clear();
  fire(event::newInfo);
  EXPECT_EQ(mail->childCount(), plain);
}

TEST_F(Auction, TheLastAuctionListsItsWinners) {
  openAuction();
  press("btn_last_auction");
  settle();
  ASSERT_NE(shown<AuctionLastInfoLayer>(), nullptr);
  EXPECT_THAT(texts(shown<AuctionLastInfoLayer>()), testing::IsSupersetOf({"Brynja", "Corvin", "Fenna", "640"}));
  // The path names the popup, as the auction below it has a btn_close of its own.
  press("AuctionLastInfoLayer/btn_close");
  // An empty list of winners gives a warning in place of the popup's content.
  server.answerNext("auc.lastinfo", R"({"list": []})");
  press("btn_last_auction");
  settle();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "last_auction_null"));
}

TEST_F(Auction, ClosingSaysGoodbyeToTheServer) {
  openAuction();
  press("btn_close");
  // Closing tells the server with one auc.exit.
  EXPECT_EQ(sent("auc.exit"), 1u);
  EXPECT_EQ(shown<AuctionLayer>(), nullptr);
}

}  // namespace
