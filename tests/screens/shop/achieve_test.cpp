/*
 * Checks the list of practice tasks: what its rows say, which buttons can be pressed, and that a
 * claim changes its own row and leaves the list standing.
 */
#include "screens/shop/day_task/achieve_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/touch_rect.h"

namespace {

using sfs::Object;

// Reads the first scroll list in the scene at each call, so a row is looked up afresh; an entry
// that is no UILayer gives null.
UILayer* row(int index) {
  auto* list = sandbox::allShown<ScrollList>(nullptr).front();
  return dynamic_cast<UILayer*>(list->getSubNodeByIndex(index));
}
bool enabled(UILayer& row) { return row.getTouch(row.node("btn_get"))->getIsEnabled(); }

// The practice tasks: two of energy (one ready, one under way), two of the arena (one claimed, one ready).
class Achieve : public ByHand {
 protected:
  Achieve() { open(LayerId::Achieve); }
};

TEST_F(Achieve, ListsTheTasksAndClaimsAReadyOneInItsOwnRow) {
  EXPECT_EQ(texts(row(0)),
            (std::vector<std::string>{word("starWord.plist", "star_eng1", 10), word("starWord.plist", "star_eng2", 50),
                                      "50/50", word("btnWord.plist", "btn_get")}));
  EXPECT_TRUE(enabled(*row(0)));
  EXPECT_FALSE(enabled(*row(1)));
  EXPECT_FALSE(enabled(*row(2)));
  EXPECT_EQ(texts(row(2)->node("btn_word")).back(), word("btnWord.plist", "btn_get2"));

  // Row 3 is the second arena task, hence type 2 and index 1. The pointer is kept to show that the
  // same row object is there after the claim.
  UILayer* claimed = row(3);
  press(claimed->node("btn_get"));
  EXPECT_EQ(lastRequest("daytask.rec"), (Object{{"type", 2}, {"idx", 1}}));
  EXPECT_EQ(row(3), claimed) << "the list is not built again";
  EXPECT_FALSE(enabled(*claimed));
  EXPECT_EQ(texts(claimed->node("btn_word")).back(), word("btnWord.plist", "btn_get2"));
  EXPECT_TRUE(enabled(*row(0)));
}

TEST_F(Achieve, ATaskOfAnUnknownKindHasNoWords) {
  // This answer replaces the whole list, and its kind 7 leaves only the progress and the button.
  receive("daytask.getinfo", R"({"list": [{"type": 7, "idx": 0, "qty": 1, "count": 0, "up": 4, "rec": 0}]})");
  EXPECT_EQ(texts(row(0)), (std::vector<std::string>{"0/4", word("btnWord.plist", "btn_get")}));
}

TEST_F(Achieve, AsAPageOfTheEventsScreenItHasNoCloseButton) {
  EXPECT_TRUE(isShown("btn_close"));
  press("AchieveLayer/btn_close");
  open(LayerId::Achieve, DayTasksOpening{.opneDayStar = true});
  EXPECT_EQ(shown<AchieveLayer>()->layoutName(), "activity_renwu2.map");
  EXPECT_FALSE(isShown("btn_close"));
}

}  // namespace
