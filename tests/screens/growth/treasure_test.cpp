/*
 * Plays the treasure screen through its round: dig for a result, change it for free, for a price
 * or with a card, and confirm it to dig again. The globals hold the free changes and prices, the
 * model holds the digs, changes and cards, and tests adjust either one between steps. Because
 * answers overwrite some of these values, an adjustment comes after the last answer that would
 * undo it.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "client/lottery/lottery.h"
#include "client/player/player.h"
#include "core/config/growth.h"
#include "core/item_names.h"
#include "screens/growth/treasure/treasure_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

// The veteran has three digs left today and no result waiting.
class Treasure : public ByHand {
 protected:
  // Both limits are set again at each opening, so a value left by an earlier test cannot decide
  // how many changes are free.
  void openDig(int freeChanges = 2) {
    g_treasure_iMaxTimesNotVip = freeChanges;
    g_treasure_iVipLevelMaxTimes = 10;
    open(LayerId::Treasure);
  }
  TreasureLayer& dig() { return *shown<TreasureLayer>(); }
  bool isEnabled(std::string_view button) { return dig().getTouch(nodeNamed(button))->getIsEnabled(); }
  /// Waits out the digging and its answer.
  void digFor(std::string_view button) {
    press(std::string(button));
    wait(3);
    settle();
    wait(2);
  }
  // A box is up only at a horizontal scale of exactly 1, so this is asked when the boxes are at
  // rest; one still turning counts as down.
  bool boxesAreUp() {
    for (int i = 0; i < TreasureLayer::boxCount; ++i) {
      if (nodeNamed(fmt::format("icon{}", i))->scaleX() != 1) return false;
    }
    return true;
  }
};

TEST_F(Treasure, ARefusedDigOrChangeGivesTheButtonsBack) {
  struct Refusal {
    std::string_view command;
    int code;
  };
  for (const Refusal refusal :
       {Refusal{"lot.shake", 5}, Refusal{"lot.shake", 14}, Refusal{"lot.change", 5}, Refusal{"lot.change", 14}}) {
    SCOPED_TRACE(fmt::format("{} {}", refusal.command, refusal.code));
    openDig();
    // Noted before the dig, because digging moves the button and a refusal has to bring it back to
    // the same height.
    const float buttonsAt = nodeNamed("btn_start")->y();
    // Only a result can be changed, so these cases first dig with the usual answer and meet the
    // refusal on the change.
    if (refusal.command == "lot.change") digFor("btn_start");
    server.answerNext(refusal.command, Object{{"ret", refusal.code}});
    digFor(refusal.command == "lot.shake" ? "btn_start" : "btn_free");
    clearPrompts();
    if (refusal.command == "lot.shake") {
      EXPECT_TRUE(isEnabled("btn_start"));
      EXPECT_EQ(nodeNamed("btn_start")->y(), buttonsAt);
    } else {
      EXPECT_TRUE(isEnabled("btn_free"));
      EXPECT_TRUE(isEnabled("btn_sure"));
      EXPECT_TRUE(boxesAreUp()) << "the boxes that went down came back";
    }
    tap("TreasureLayer/btn_close");
    settle();
  }
}

TEST_F(Treasure, ChangesAreFreeAFewTimesAndThenCostMoreEachTime) {
  openDig();
  digFor("btn_start");
  g_treasure_iPriceBase = 10;  // in place of the opening answer's
  g_treasure_iPriceAdd = 5;
  struct Change {
    int made;
    int price;  ///< 0 for none asked
  };
  // Two changes are free, so 0 and 1 made ask nothing. The third costs the base of 10, and with 4
  // made the price is 10 + 2 * 5 = 20.
  for (const Change change : {Change{0, 0}, Change{1, 0}, Change{2, 10}, Change{4, 20}}) {
    SCOPED_TRACE(change.made);
    model().lottery.change = change.made;
    model().player.tuneCounts.lott2 = 0;  // each answer tells the cards again
    tap("btn_free");
    // Two frames let a question come up before the change itself has run; the longer waits below
    // see it through.
    frames(2);
    EXPECT_EQ(shownWarning(), change.price ? word("confirmWord.plist", "treasure_change", change.price) : "");
    clearPrompts();
    wait(3);
    settle();
    wait(2);
  }
  model().player.tuneCounts.lott2 = 1;
  tap("btn_free");
  frames(2);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "use_card", Utility::getItemName(10039)))
      << "a card pays instead, whatever the price";
}

TEST_F(Treasure, WithoutDigsACardDigsAndWithoutCardsNothingDoes) {
  openDig();
  receive("lot.getinfo", R"({"info": {"lottery": 0, "change": 0, "gold": 0, "dice": [0, 0, 0, 0, 0, 0]},
                           "params": {"add": 5, "change": 10}, "tune": {"lott1": 0}})");
  press("btn_start");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "treasure_no_times"));
  clearPrompts();
  // With one card the same press asks whether to use it, and the dig goes out only after agreeing.
  // The single request counted below also proves that the first press sent none.
  model().player.tuneCounts.lott1 = 1;
  press("btn_start");
  agree();
  wait(3);
  settle();
  EXPECT_EQ(sent("lot.shake"), 1u);
}

TEST_F(Treasure, DigsAndCardsAtTheTopOfTheRangeDig) {
  openDig();
  receive("lot.getinfo", R"({"info": {"lottery": 2147483647, "change": 0, "gold": 0, "dice": [0, 0, 0, 0, 0, 0]},
                           "params": {"add": 5, "change": 10}, "tune": {"lott1": 2147483647}})");
  // Digs and cards added together as ints would wrap to -2 and look like none left. The press must
  // dig at once, with no question about a card.
  press("btn_start");
  EXPECT_EQ(shownWarning(), "");
  wait(3);
  settle();
  EXPECT_EQ(sent("lot.shake"), 1u);
}

TEST_F(Treasure, AResultThatWaitsShowsAtOnce) {
  // Dice other than zero are a result still waiting. The answer is queued before the opening,
  // which is when the screen asks for it.
  server.answerNext("lot.getinfo", R"({"info": {"lottery": 2, "change": 1, "gold": 500, "dice": [6, 6, 6, 6, 6, 6]},
                                      "params": {"add": 5, "change": 10}})");
  openDig();
  EXPECT_TRUE(isShown("btn_sure"));
  EXPECT_FALSE(isShown("btn_start"));
  EXPECT_TRUE(boxesAreUp());
  // One of the two free changes is used, so the next one goes out without a question of price.
  EXPECT_TRUE(isEnabled("btn_free"));
  // The world throws again only what it knows to wait; this one is the answer's alone.
  server.answerNext("lot.change", R"({"info": {"lottery": 2, "change": 2, "gold": 500, "dice": [6, 6, 6, 6, 6, 6]}})");
  digFor("btn_free");
  EXPECT_EQ(sent("lot.change"), 1u) << "six sixes still ask";
  press("btn_sure");
  wait(1);
  EXPECT_EQ(sent("lot.confirm"), 1u);
  // Confirming clears the result, and only then is digging offered again.
  EXPECT_TRUE(isShown("btn_start"));
  EXPECT_TRUE(isEnabled("btn_start"));
}

}  // namespace
