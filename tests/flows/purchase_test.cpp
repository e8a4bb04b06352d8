// A purchase, between the game server and the store.

#include "app/global_event.h"
#include "app/top_up.h"
#include "client/activity/activity.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Plays a purchase from the order, through the hand-over to the Java side, to the repeated checks
// that confirm it or give it up. The tests queue the server's answers before they buy, then let
// game time pass and count the requests. Later tests feed replies in directly, to see what each
// one shows, stores or fires.
class Purchase : public SignedIn {
 protected:
  /// What a charge screen does.
  void buy(int product) {
    GlobalEvent::handleBuy(product, 0);
    settle();
    GlobalEvent::event_getproductid();
    settle();
  }

  // Answer 11 to a check means not yet: the game asks again instead of refusing.
  void leaveUnconfirmed(int checks) {
    for (int check = 0; check < checks; ++check) server.answerNext("iap.checkandroid", {{"ret", 11}});
  }
};

TEST_F(Purchase, IsCheckedEveryThreeSecondsUntilItIsConfirmed) {
  const int diamonds = client().getMyIntVar("diamond");
  leaveUnconfirmed(2);
  buy(1);
  EXPECT_THAT(javaSide().calls("notifyToPay"),
              ElementsAre(sandbox::JavaSide::Arguments{1, "diamonds.1", "order-1", 1001, 1, "Aldric", 75}));
  wait(2.8);
  EXPECT_THAT(server.received("iap.checkandroid"), SizeIs(1));
  // Checks go out at about 0, 3 and 6 seconds; 6.3 have passed here, and the third is the first
  // without a queued 11.
  wait(3.5);
  EXPECT_THAT(server.received("iap.checkandroid"),
              testing::AllOf(SizeIs(3), testing::Each(sfs::Object{{"oid", "order-1"}})));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "iap_buy_ok"));
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds + 300);
}

TEST_F(Purchase, IsGivenUpAfterElevenChecksAndTheNextStartsAfresh) {
  leaveUnconfirmed(12);
  buy(0);
  // Eleven checks span ten waits, some 30 seconds, so 40 would also reveal a twelfth.
  wait(40);
  EXPECT_THAT(server.received("iap.checkandroid"), SizeIs(11));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "iap_check_fail"));

  // The twelfth queued answer is still unused and meets this order's first check, so the
  // confirmation comes with the second.
  buy(0);
  wait(3.5);
  EXPECT_EQ(lastRequest("iap.checkandroid"), (sfs::Object{{"oid", "order-2"}}));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "iap_buy_ok"));
}

TEST_F(Purchase, OnlyTheOrderThatAskedForItOpensTheWebTopUp) {
  // An ordinary purchase follows each outcome, so a web order that came to nothing must not leave
  // its mark on the next one.
  for (const char* outcome : {R"({"ret": 7})", R"({"ret": 14})", R"({"!silent": true})", R"({"oid": "web"})"}) {
    server.answerNext("iap.buyandroid", outcome);
    StoreOrders::buyOnTheWeb();
    settle();
    buy(2);
  }
  EXPECT_THAT(javaSide().calls("moreRecharge"), ElementsAre(testing::Contains(java::Value("1_web"))));
}

TEST_F(Purchase, AGiftIsToldByItsKeyAndAMonthCardByItsState) {
  // The key alone marks a gift, even with the value false.
  receive("iap.checkandroid", R"({"ispresent": false})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "iap_present_ok"));
  EXPECT_EQ(shownBanner(), "");

  receive("iap.buyapp", R"({"id": 99})");
  receive("iap.checkapp", R"({"rec": 1, "time2": 600})");
  EXPECT_EQ(client().activity.monthCardState.time2, 600);
  EXPECT_THAT(firedEvents(), ElementsAre("iap_getproductid", "refresh_activity_month_card"));
}

TEST_F(Purchase, Refusals) {
  expectRefusals({{"iap.buyandroid", 11, "iap_present_invalid"},
                  {"iap.buyandroid", 7, "iap_buy_badid"},
                  {"iap.checkandroid", 12, "iap_buy_invalid"},
                  {"iap.checkandroid", 5, "iap_buy_fail"},
                  {"iap.buyapp", 5, "iap_buy_account"},
                  {"iap.buyapp", 6, ""},
                  {"iap.checkapp", 5, "iap_verify_fail"},
                  {"iap.checkapp", 11, "iap_verify_status"},
                  {"iap.checkapp", 26, "iap_dup"},
                  {"iap.buypp", 11, "iap_buy_badid"},
                  {"iap.check91", 11, "iap_buy_fail"}});
}

}  // namespace
