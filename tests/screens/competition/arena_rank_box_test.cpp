/*
 * Tests the arena's rank box pop-up: the box offered for the last settled rank, the list of rank
 * ranges, the countdown to the next settlement and the look inside a box. The pop-up's data is
 * received before it is opened, so each test starts from a standing it spells out. From then on
 * the tests press buttons, move the wall clock by hand and read labels, list rows and the requests
 * sent.
 */
#include <gmock/gmock.h>

#include "client/bag/bag.h"
#include "client/client.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/arena/arena_new_rank_box_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"
#include "widgets/number_texts.h"

namespace {

// openBoxes must come before rows, which looks into the open pop-up.
class ArenaRankBoxes : public ByHand {
 protected:
  // The ranges join without gaps from rank 1 to 100, so a rank above 100 belongs to none.
  static constexpr std::string_view ranges =
      R"([{"rank1": 1, "rank2": 1, "boxid": 40005, "nid": 40005, "icon": 5},
          {"rank1": 2, "rank2": 10, "boxid": 40004, "nid": 40004, "icon": 4},
          {"rank1": 11, "rank2": 100, "boxid": 40003, "nid": 40003, "icon": 3}])";

  /// The pop-up as the arena opens it, once the server has answered.
  void openBoxes(std::string_view standing, std::string_view boxes = ranges) {
    // The standing is given without its outer braces, because the ranges are appended to it within
    // the same object.
    receive("arena1.initrankbox", fmt::format(R"({{{}, "rankbox": {}}})", standing, boxes));
    open(LayerId::ArenaNewRankBox);
  }
  /// The rows of the list, in the order that they are drawn.
  static std::vector<UILayer*> rows() {
    std::vector<UILayer*> found;
    // The list has no name of its own and is found as the first child of its background. If that
    // child is no list, the result is empty, which the size checks in the tests catch.
    auto* list = dynamic_cast<ScrollList*>(nodeNamed("layer_bg")->children().front());
    for (int i = 0; list && i < list->getSubNodeCount(); ++i) {
      found.push_back(dynamic_cast<UILayer*>(list->getSubNodeByIndex(i)));
    }
    return found;
  }
};

TEST_F(ArenaRankBoxes, TheLastSettledRankOffersItsRangesBoxUntilItIsClaimed) {
  // The settled rank 57 lies in 11 to 100, whose box is 40003. The label must show 57 and not the
  // current rank, 20.
  openBoxes(R"("lastrank": 57, "rec": false, "rank": 20, "time": 3600)");
  EXPECT_EQ(textOf("lab_rank"), "57");
  EXPECT_EQ(textOf("lab_get"), "Silver Chest");

  // The first claim is refused for a full bag. The box must stay claimable, so the second press
  // asks again.
  server.answerNext("arena1.recrankbox", R"({"ret": 8})");
  press("btn_get");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "use_fullbag"));
  clearPrompts();
  press("btn_get");
  EXPECT_EQ(lastRequest("arena1.recrankbox"), (sfs::Object{{"boxid", 40003}}));
  EXPECT_EQ(textOf("btn_get"), word("btnWord.plist", "btn_get2"));
  // Once claimed, the button sends nothing more: the total of two is the refused claim and the
  // granted one.
  press("btn_get");
  EXPECT_EQ(sent("arena1.recrankbox"), 2u);
}

TEST_F(ArenaRankBoxes, WithNothingToClaimEveryRangeIsListedFromTheLastAndTheOwnOneMarked) {
  // These ranges have last ranks of two, five and six digits, to try the width of the label. The
  // current rank, 7, lies in the first range given, which is drawn last.
  openBoxes(R"("lastrank": 0, "rec": false, "rank": 7, "time": 3600)",
            R"([{"rank1": 1, "rank2": 10, "boxid": 40004, "nid": 40004, "icon": 4},
                {"rank1": 11, "rank2": 12000, "boxid": 40002, "nid": 40002, "icon": 2},
                {"rank1": 12001, "rank2": 112000, "boxid": 40001, "nid": 40001, "icon": 1}])");
  EXPECT_EQ(textOf("lab_rank"), word("arenaWord.plist", "rankBox_empty"));
  const std::vector<UILayer*> shown = rows();
  // Stops the test here if a row is missing, before the rows are read by index.
  ASSERT_EQ(shown.size(), 3u);
  // Each range is told by its last rank, written whole.
  EXPECT_EQ(shown.at(0)->node<Label>("lab_rankNum")->text(), "112000");
  EXPECT_EQ(shown.at(1)->node<Label>("lab_rankNum")->text(), "12000");
  EXPECT_EQ(shown.at(2)->node<Label>("lab_rankNum")->text(), "10");
  // The label stands at the same place for six digits as for five.
  EXPECT_FLOAT_EQ(shown.at(0)->node("lab_rankNum")->position().x, 90);
  EXPECT_FLOAT_EQ(shown.at(1)->node("lab_rankNum")->position().x, 90);
  EXPECT_EQ(std::vector({shown.at(0)->node("sp_rank")->visible(), shown.at(1)->node("sp_rank")->visible(),
                         shown.at(2)->node("sp_rank")->visible()}),
            std::vector({false, false, true}));
  // The marked row also tells the player's own rank.
  EXPECT_EQ(shown.at(2)->node<Label>("lab_rankNum1")->text(), "7");
}

TEST_F(ArenaRankBoxes, ARankOutsideEveryRangeMarksNoRowAndAClaimedBoxIsNotOfferedAgain) {
  // Rank 900 is past the last range, which ends at 100. The settled rank 57 does have a box, but
  // "rec" says that it was already claimed, so the button is hidden.
  openBoxes(R"("lastrank": 57, "rec": true, "rank": 900, "time": 3600)");
  const std::vector<UILayer*> shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  for (UILayer* row : shown) EXPECT_FALSE(row->node("sp_rank")->visible());
  EXPECT_FALSE(isShown("btn_get"));
}

TEST_F(ArenaRankBoxes, TheCountdownToTheSettlementStopsAtNothingLeft) {
  openBoxes(R"("lastrank": 0, "rec": false, "rank": 7, "time": 90)");
  EXPECT_EQ(textOf("lab_nextTime"), Utility::createActivityTime(90));
  // The clock moves only when told to, and the frame after it lets the label catch up: 90 less 30
  // leaves 60.
  engine::wallClock().advance(30);
  frames(1);
  EXPECT_EQ(textOf("lab_nextTime"), Utility::createActivityTime(60));
  // 150 seconds have now passed of 90; the label must read zero and not 60 below it.
  engine::wallClock().advance(120);
  frames(1);
  EXPECT_EQ(textOf("lab_nextTime"), Utility::createActivityTime(0));
}

TEST_F(ArenaRankBoxes, ABoxIsFetchedOnceAndThenShownFromWhatCame) {
  openBoxes(R"("lastrank": 57, "rec": false, "rank": 20, "time": 60)");
  press("btn_box");
  EXPECT_EQ(lastRequest("item.getbox"), (sfs::Object{{"id", 40003}}));
  // The second press can be served from the bag only once the answer has arrived there, so the
  // test waits for the box itself and not for a number of frames.
  ASSERT_TRUE(waitUntil([] { return client().bag.getBoxItemById(40003) != nullptr; }));
  settle();
  clearPrompts();
  press("btn_box");
  // Still the one request of the first press.
  EXPECT_EQ(sent("item.getbox"), 1u);
}

}  // namespace
