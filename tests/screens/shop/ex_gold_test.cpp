/*
 * Checks the exchange of diamonds for gold, singly and in batches, against the day's count of
 * exchanges and the player's diamonds. Both are set before the screen opens, then buttons are
 * pressed and the shown price, the request and the remaining diamonds are compared. A batch first
 * asks in a second screen above the first, unless the player has chosen not to be asked again.
 */
#include <climits>

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/vip.h"
#include "core/store/flags.h"
#include "screens/shop/gold/ex_gold_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

// Takes the last visible text under the node. Both screens use the same node names, so the batch
// screen's need its name in front, as in "ExGoldBatchLayer/icon_dia".
std::string numberBeside(std::string_view name) { return sandbox::visibleTexts(sandbox::named(name)).back(); }

// The veteran's VIP level allows a number of exchanges a day; the prices are 10, 20, ... 100, then 12.
class ExGold : public ByHand {
 protected:
  void openWith(int made, int diamonds) {
    model().player.systemInfo.goldExchanges = made;
    setVariables({{"diamond", diamonds}});
    open(LayerId::ExGold);
  }
  // Read from the game's own VIP table, so the test holds whatever number that gives.
  int allowed() { return Utility::getVipTimes(VipAllowance::goldExchanges); }
};

// The price shown is that of the next exchange: after nine made, the tenth costs 100, and after
// ten it drops to 12.
TEST_F(ExGold, ThePriceRisesWithTheExchangesMadeToday) {
  const struct {
    int made, price;
  } cases[] = {{0, 10}, {9, 100}, {10, 12}};
  for (const auto& given : cases) {
    openWith(given.made, 9000);
    EXPECT_EQ(numberBeside("icon_dia"), std::to_string(given.price)) << given.made;
    EXPECT_EQ(numberBeside("icon_gold"), "5000");
    press("btn_close");
  }
}

TEST_F(ExGold, OneExchangeIsSentAndTheScreenShowsTheNextPrice) {
  openWith(0, 9000);
  press("btn_confirm");
  EXPECT_EQ(lastRequest("sys.exgold"), Object());
  EXPECT_EQ(numberBeside("icon_dia"), "20");
  EXPECT_EQ(client().getMyIntVar("diamond"), 8990);
}

TEST_F(ExGold, ABatchCountsOnlyWhatTheDiamondsPayFor) {
  openWith(0, 35);
  press("btn_batch");
  ASSERT_NE(shown<ExGoldBatchLayer>(), nullptr);
  EXPECT_EQ(numberBeside("ExGoldBatchLayer/icon_dia"), "30") << "10 and 20; 30 more would pass 35";
  EXPECT_EQ(numberBeside("ExGoldBatchLayer/icon_gold"), "10000");
  EXPECT_FALSE(shown<ExGoldLayer>()->backdrop()->visible());
  press("btn_keep");
  press("ExGoldBatchLayer/btn_confirm");
  // The request carries no count, so the server works out the batch itself and must reach the two
  // exchanges shown: 35 - 10 - 20 leaves 5.
  EXPECT_EQ(lastRequest("sys.batchgold"), Object());
  EXPECT_EQ(client().getMyIntVar("diamond"), 5) << "the server makes the two that were shown";
  EXPECT_EQ(shownWarning(), "");
  EXPECT_TRUE(shown<ExGoldLayer>()->backdrop()->visible());
  EXPECT_TRUE(DataBase::readKeepBatch(client().getMyIntVar("dbid")));

  // Starts the day's count afresh with plenty of diamonds, so that only the kept choice decides
  // whether the batch screen appears.
  model().player.systemInfo.goldExchanges = 0;
  setVariables({{"diamond", 9000}});
  press("btn_batch");
  EXPECT_EQ(shown<ExGoldBatchLayer>(), nullptr) << "not asked again";
  EXPECT_EQ(sent("sys.batchgold"), 2u);
}

TEST_F(ExGold, WithoutEnoughDiamondsOrExchangesItOffersTopUpOrVip) {
  // Five diamonds do not cover even the first price of 10, so the batch would be empty and no
  // request may go out.
  openWith(0, 5);
  press("btn_batch");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_money"));
  EXPECT_EQ(sent("sys.batchgold"), 0u);
  clearPrompts();
  press("btn_close");

  openWith(allowed(), 9000);
  for (const char* button : {"btn_confirm", "btn_batch"}) {
    press(button);
    EXPECT_EQ(shownWarning(), word("warningWord.plist", "exgold_no_times")) << button;
    clearPrompts();
  }
  EXPECT_EQ(sent("sys.exgold"), 0u);
}

// Subtracting INT_MIN from an allowance of zero or more does not fit in an int, so the exchanges
// left must be worked out without that overflow. The batch is then capped at ten: 10 times 5000
// gold is 50000.
TEST_F(ExGold, ABatchAfterExchangesAtTheBottomOfTheRangeCountsWithoutOverflowing) {
  openWith(INT_MIN, 9000);
  press("btn_batch");
  ASSERT_NE(shown<ExGoldBatchLayer>(), nullptr);
  EXPECT_EQ(numberBeside("ExGoldBatchLayer/icon_gold"), "50000") << "a whole batch";
}

}  // namespace
