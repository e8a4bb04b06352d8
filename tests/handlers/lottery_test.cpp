/*
 * Checks how dice, gold and the coat on offer follow the lottery replies, and which events
 * accompany success and refusal. The second reply is deliberately shorter than the first, to tell
 * what is kept from what is dropped.
 */
#include "client/lottery/lottery.h"

#include "client/items/item.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;

class LotteryReplies : public SignedIn {};

TEST_F(LotteryReplies, ACoatIsOnOfferOnlyWhileItIsSentAndShortThrowsKeepTheOtherDice) {
  const LotteryInfo& dig = client().lottery;
  // Seven dice are sent, but six are held: the 7 never shows up in the check below.
  receive("lot.shake", R"({"info": {"gold": 400, "dice": [1, 2, 3, 4, 5, 6, 7], "coat": {"id": 20006}}, "tune": {}})");
  ASSERT_NE(dig.coat, nullptr);
  EXPECT_EQ(dig.gold, 400);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_roleinfo", "refresh_lottery", "add_enter_helper:6"));

  // Two dice overwrite the first two places and leave 3, 4, 5, 6, while the missing coat turns the
  // pointer to null.
  receive("lot.confirm", R"({"info": {"lottery": 2, "dice": [0, 0]}})");
  EXPECT_EQ(dig.coat, nullptr);
  EXPECT_THAT(dig.dice, ElementsAre(0, 0, 3, 4, 5, 6));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_lottery", "refresh_lottery_confirm_succeed"));
}

TEST_F(LotteryReplies, Refusals) {
  expectRefusals({{"lot.confirm", 8, "use_fullbag"},
                  {"lot.confirm", 5, "lottery_confirm"},
                  {"lot.shake", 5, "error0", {"refresh_lottery_shake_fail"}},
                  {"lot.change", 5, "error0", {"refresh_lottery_change_fail"}}});
}

}  // namespace
