/*
 * Opens the tournament's popups one at a time, for boxes, buffs, rules and ranking, and checks
 * what they draw and ask for. The tournament's numbers live in globals, which a test sets before
 * it opens a popup that draws from them. Server answers are then fed in to move the popup on,
 * among them lists that are too long, counts out of range and types without a price.
 */
#include <cmath>

#include "client/items/info_popups.h"
#include "core/config/adventure.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/chaltour/chaltour_buff_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/paged_scroll_layer.h"

namespace {

class ChalTourPopups : public ByHand {
 protected:
  // A button counts as enabled while its picture is not grey; no press is tried.
  static bool enabled(std::string_view name) { return !Utility::isSpriteGray(nodeNamed(name)); }
  /// The buff shop's items, in the order of their pages.
  static std::vector<UILayer*> buffItems() {
    std::vector<UILayer*> items;
    // The scroll area shows other layers too, so the items are told by their layout name. The
    // pointers belong to the open popup.
    for (UILayer* layer : sandbox::allShown<UILayer>(nodeNamed("scroll_bg"))) {
      if (layer->layoutName() == "fight16_buff_item.map") items.push_back(layer);
    }
    return items;
  }
  static std::string valueOf(UILayer* item) { return item->node<Label>("lab_value")->text(); }
  // The gauge is cut by its texture rectangle, so its filled height is read there and not from the
  // node's size.
  static float gaugeOf(UILayer* item) { return item->node<Sprite>("icon_rate")->textureRect().size.height; }
};

TEST_F(ChalTourPopups, BoxesWithFourWinCountsLeaveTheFifthUnsaid) {
  // Four counts for five boxes: the labels run from 0, so lab_limit3 quotes the 12 and lab_limit4
  // has nothing to quote.
  g_chaltour_vWinCount = {3, 6, 9, 12};
  open(LayerId::ChalTourBox);
  EXPECT_EQ(textOf("lab_limit3"), word("fight16Word.plist", "getbox_limit2", 12));
  EXPECT_EQ(textOf("lab_limit4"), "");
  EXPECT_TRUE(enabled("btn_get0"));
  EXPECT_FALSE(enabled("btn_get1"));
  EXPECT_EQ(textOf("lab_getword1"), word("btnWord.plist", "btn_get"));

  press("btn_get0");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "get_ok"));
  EXPECT_EQ(sent("chaltour.recbox"), 1u);
  EXPECT_EQ(textOf("lab_getword0"), word("btnWord.plist", "btn_get2"));
  EXPECT_FALSE(enabled("btn_get0"));
}

TEST_F(ChalTourPopups, OnlyTheFirstFiveBoxesOfKnownNumbersAreDrawn) {
  open(LayerId::ChalTourBox);
  // The entry of type 9 matches no box and still takes one of the five places. That puts the last
  // entry, of type 1, sixth; were it drawn, its rec of 3 would turn the first box grey.
  receive("chaltour.getbox", R"({"boxes": [{"id": 40009, "type": 9, "rec": 2}, {"id": 40002, "type": 2, "rec": 3},
                                          {"id": 40003, "type": 3, "rec": 1}, {"id": 40004, "type": 4, "rec": 1},
                                          {"id": 40005, "type": 5, "rec": 1}, {"id": 40006, "type": 1, "rec": 3}]})");
  EXPECT_EQ(textOf("lab_getword1"), word("btnWord.plist", "btn_get2"));
  // The sixth entry, of the first box, is not drawn: the box stays as the first list left it.
  EXPECT_TRUE(enabled("btn_get0"));
}

TEST_F(ChalTourPopups, ABoxShowsItsContentsAndAsksForThemOnce) {
  open(LayerId::ChalTourBox);
  press("btn_box1");
  EXPECT_EQ(lastRequest("item.getbox"), (sfs::Object{{"id", 40002}}));
  EXPECT_TRUE(shown<InfoPopup>());
  press("ItemInfoLayer/btn_close");
  // The second press shows the popup again from what the first one fetched.
  press("btn_box1");
  EXPECT_EQ(sent("item.getbox"), 1u);
  EXPECT_TRUE(shown<InfoPopup>());
}

TEST_F(ChalTourPopups, BuffsShowTheirValueAndAGaugeThatStaysInsideItsPicture) {
  g_chaltour_iBuffUp = 5;
  // Nine types but only three step values, so types from the fourth on have none. The items fill
  // two pages.
  g_chaltour_vBuffType = {1, 5, 2, 3, 4, 10, 11, 6, 7};
  g_chaltour_vBuffValue = {20, 2, 10};
  open(LayerId::ChalTourBuff);
  ASSERT_EQ(buffItems().size(), 9u);
  EXPECT_EQ(sandbox::shown<PagedScrollLayer>()->getSubNodeCount(), 2);
  std::vector<Node*> parts;
  for (UILayer* item : buffItems()) parts.push_back(item);
  const PicturesReadAhead read = picturesReadAhead(LayerId::ChalTourBuff, parts);
  EXPECT_THAT(read.shown, testing::SizeIs(testing::Ge(4u)));
  // All but the spark of the rows' animation, which the loader does not read yet.
  EXPECT_THAT(read.unread, testing::Each(testing::HasSubstr("made/spark-")));

  // A value is the step times the count: 20 * 3 gives +60 and 2 * 3 gives 6%. Count 9 lies above
  // the 5 steps, count -1 below none, and type 8 is not on sale.
  receive("chaltour.getbuff", R"({"buffs": [{"type": 1, "cnt": 3}, {"type": 5, "cnt": 3}, {"type": 2, "cnt": 9},
                                           {"type": 3, "cnt": -1}, {"type": 8, "cnt": 2}]})");
  const std::vector<UILayer*> items = buffItems();
  EXPECT_EQ(valueOf(items[0]), "+60");
  EXPECT_EQ(valueOf(items[1]), "6%");
  // No step was priced for the fourth type.
  EXPECT_EQ(valueOf(items[3]), "+0");
  constexpr float full = 106;
  // 106 / 5 * 3 is 63.6, cut to 63 whole pixels. Nine steps of five stop at the full 106, and a
  // negative count stops at 0.
  EXPECT_EQ(gaugeOf(items[0]), std::trunc(full / 5 * 3));
  EXPECT_EQ(gaugeOf(items[2]), full);
  EXPECT_EQ(gaugeOf(items[3]), 0);
}

TEST_F(ChalTourPopups, StacksAtTheEndsOfTheRangeShowTheLargestValues) {
  g_chaltour_vBuffType = {1, 5};
  g_chaltour_vBuffValue = {20, 2};
  open(LayerId::ChalTourBuff);
  // 20 * 2147483647 and 2 * -2147483648 do not fit in 32 bits. The values shown stop at the ends
  // of the range instead of wrapping round.
  receive("chaltour.getbuff", R"({"buffs": [{"type": 1, "cnt": 2147483647}, {"type": 5, "cnt": -2147483648}]})");
  const std::vector<UILayer*> items = buffItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(valueOf(items[0]), "+2147483647");
  EXPECT_EQ(valueOf(items[1]), "-2147483648%");
}

TEST_F(ChalTourPopups, BuyingAllIsConfirmedAtTheDiamondPrice) {
  g_chaltour_iBuffDiamond = 500;
  open(LayerId::ChalTourBuff);
  press("btn_add_all");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "add_all_buff", 500));
  dismiss();
  // Turning the question down must send nothing; only the agreement below does, with type 0 for
  // all buffs.
  EXPECT_EQ(sent("chaltour.addbuff"), 0u);
  press("btn_add_all");
  agree();
  EXPECT_EQ(lastRequest("chaltour.addbuff"), (sfs::Object{{"type", 0}}));
}

TEST_F(ChalTourPopups, TheRulesQuoteTheTournamentsNumbers) {
  g_chaltour_iReqLevel = 50;
  g_chaltour_vWinCount = {3, 6, 9};
  open(LayerId::ChalTourRule);
  // The rule's text has places for five win counts; the two that are not set read 0.
  EXPECT_THAT(texts(), testing::Contains(word("fight16Word.plist", "rule", 50, 3, 6, 9, 0, 0)));
}

TEST_F(ChalTourPopups, TheRankingListsEveryScoreAndThePlayersOwn) {
  open(LayerId::ChalTourRank);
  EXPECT_EQ(textOf("lab_passcount"), "5");
  EXPECT_EQ(textOf("lab_score"), "3150");
  EXPECT_THAT(texts(), testing::Contains("Ivor"));
}

}  // namespace
