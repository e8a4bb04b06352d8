/*
 * Tests the converter, which turns a plain coat or pet into another one, by hand once per press or
 * in an automatic run towards a chosen target. An item reaches it by a drop on convert_area, which
 * is an exchange with position 1024. After a conversion a show plays, and the price, the result
 * and the next step wait for its end, so tests call awaitShow before reading them. The automatic
 * mode pays from the stock variable and the manual one from gold.
 */
#include <gmock/gmock.h>

#include <climits>

#include "client/bag/bag.h"
#include "core/config/equipment.h"
#include "platform/engine/text/edit_box.h"
#include "screens/home/convert/convert_layer.h"
#include "screens/home/convert/convert_set_des_coat_layer.h"
#include "tests/screens/home/item_screen_fixture.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/figures.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;

// Cell 1 holds a sword, 3 a plain coat, 4 a plain pet and 11 an upgraded coat. A conversion costs 5000, and 1000 more
// each time; an automatic run reaches its target with the third.
class Conversion : public ItemScreenTest {
 protected:
  Conversion() { open(LayerId::Convert); }

  // The fixed wait covers the show, and settling then lets through what follows it.
  void awaitShow() {
    wait(2);
    settle();
  }
  // Needs the automatic mode to be on. The entry pressed is the first child of the list's first
  // row, and the target counts once it is confirmed.
  void chooseFirstTarget() {
    press("des_icon_bg");
    wait(1);
    press(shown<ScrollList>()->getSubNodeByIndex(0)->children().front());
    press("btn_confirm");
  }
  // Sets the budget first, then fills the converter, because the targets on offer depend on the
  // item inside.
  void prepareRun(int budget) {
    setVariables({{"stock", budget}});
    carry("bag_3", "convert_area");
    press("btn_auto");
    chooseFirstTarget();
  }
  static std::string info(std::string_view key) { return word("infoWord.plist", key); }
  static std::string warning(std::string_view key) { return word("warningWord.plist", key); }
};

TEST_F(Conversion, OnlyPlainCoatsAndPetsGetIntoTheConverter) {
  EXPECT_EQ(lastRequest("equ.enter"), (Object{{"type", 4}}));
  carry("bag_1", "convert_area");
  carry("bag_11", "convert_area");
  EXPECT_EQ(shownBanner(), info("convert_0"));
  EXPECT_EQ(sent("equ.exc"), 0);
  EXPECT_EQ(shown<Details>(), nullptr);

  carry("bag_3", "convert_area");
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 2}, {"pos2", 1024}}));
  EXPECT_NE(shown<ActionSprite>(), nullptr);
  // Dragging the coat out onto a sword or an upgraded coat would bring that item in by exchange,
  // round the check at the door.
  carry("convert_area", "bag_1");
  carry("convert_area", "bag_11");
  EXPECT_EQ(sent("equ.exc"), 1) << "nor by changing places";

  press("btn_pageup");
  EXPECT_EQ(lastRequest("equ.bag"), (Object{{"page", 4}}));
  carry("convert_area", "bag_2");
  // In this screen page 1 wraps to 4, not to the locked page 5 as in the bag. Cell 2 of page 4 is
  // 3 * 16 + 1 = 49.
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 1024}, {"pos2", 49}}));
  EXPECT_EQ(shown<ActionSprite>(), nullptr);
}

TEST_F(Conversion, ByHandItConvertsOnceAndShowsTheResultAfterTheShow) {
  press("btn_convert2");
  EXPECT_EQ(shownBanner(), info("convert_1"));
  carry("bag_3", "convert_area");
  press("btn_convert2");
  // The second press falls into the show and must not pay twice. The price stays at 5000 until the
  // show is over.
  press("btn_convert2");
  EXPECT_EQ(lastRequest("equ.convert"), (Object{{"id", 0}}));
  EXPECT_EQ(textOf("icon_gold2"), "5000");
  awaitShow();
  EXPECT_EQ(sent("equ.convert"), 1);
  EXPECT_EQ(textOf("icon_gold2"), "6000");
  EXPECT_EQ(shown<ActionSprite>()->coatId(), 16);

  // One short of the 6000 that the second conversion costs.
  setVariables({{"gold", 5999}});
  press("btn_convert2");
  EXPECT_EQ(shownWarning(), warning("no_gold"));
}

TEST_F(Conversion, AnyRefusalGivesTheControlsBack) {
  carry("bag_3", "convert_area");
  for (const int code : {26, 14, 3}) {
    // Replaces just the next answer, so the press after the loop is accepted: three refusals and
    // one success make four requests.
    server.answerNext("equ.convert", {{"ret", code}});
    press("btn_convert2");
    EXPECT_NE(shownWarning(), "") << code;
    clearPrompts();
  }
  press("btn_convert2");
  EXPECT_EQ(sent("equ.convert"), 4);
}

TEST_F(Conversion, AnAutomaticRunGoesOnUntilItHasTheTarget) {
  prepareRun(100000);
  EXPECT_EQ(lastRequest("item.check"), (Object{{"id", 20046}}));
  press("btn_convert");
  EXPECT_EQ(textOf("lab_convert"), word("btnWord.plist", "btn_stop"));
  waitUntil([] { return shownBanner() == info("convert_success"); });
  EXPECT_EQ(sent("equ.convert"), 3);
  EXPECT_EQ(lastRequest("equ.convert"), (Object{{"id", 20046}}));
  // Three conversions cost 5000 + 6000 + 7000 = 18000 of the 100000.
  EXPECT_EQ(textOf("icon_gold"), "82000");

  // The item already is the target, so another run is refused.
  press("btn_convert");
  EXPECT_EQ(shownWarning(), warning("convert_same"));
}

TEST_F(Conversion, ARunEndsWithItsBudgetAndLeavesNothingForTheNextOne) {
  // After the first 5000 there are 5999 left, one short of the second step's 6000.
  prepareRun(10999);
  press("btn_convert");
  awaitShow();
  EXPECT_EQ(shownWarning(), warning("no_convert_gold"));
  EXPECT_EQ(sent("equ.convert"), 1);
  dismiss();

  setVariables({{"stock", 50000}});
  receive("equ.bagext");
  // The answer reports two conversions so far, which puts the next price at 5000 + 2 * 1000 =
  // 7000, the sum the warning names. The count of 2 below includes the first run's request.
  server.answerNext("equ.convert", R"({"success": 2, "info": {"covcount": 2}})");
  press("btn_convert");
  awaitShow();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "convert_nomoney", 7000));
  EXPECT_EQ(sent("equ.convert"), 2);
}

TEST_F(Conversion, StopLetsTheStepFinishAndStartsNoOther) {
  prepareRun(100000);
  press("btn_convert");
  // The second press asks the run to stop. The third comes while the show still plays and must not
  // start a new run; the press after the show does.
  press("btn_convert");
  carry("bag_1", "bag_16");  // its reply must not end the show early
  press("btn_convert");
  awaitShow();
  EXPECT_EQ(sent("equ.convert"), 1);
  press("btn_convert");
  EXPECT_EQ(sent("equ.convert"), 2);
}

TEST_F(Conversion, TheTargetIsOneOfTheItemsFamily) {
  // Takes 20046, otherwise the first target on offer, off the list, so the first entry becomes
  // 20001. It is set before the list opens, since the list is built then.
  g_unConverCoatid = {20046};
  prepareRun(100000);
  EXPECT_EQ(shown<ConvertLayer>()->desItemId(), 20001);
  // The pet changes places with the coat, and the coat's target is dropped because it belongs to
  // another family.
  carry("bag_4", "convert_area");
  press("btn_convert");
  EXPECT_EQ(shownBanner(), info("convert_no_des"));
  chooseFirstTarget();
  EXPECT_EQ(shown<ConvertLayer>()->desItemId(), 30001);
}

// The list of targets is built as it opens; its loader has read every framed icon by then.
TEST_F(Conversion, TheTargetsLoaderReadsAheadEveryIconOnOffer) {
  carry("bag_3", "convert_area");
  press("btn_auto");
  press("des_icon_bg");
  wait(1);
  auto* targets = shown<ConvertSetDesCoatLayer>();
  ASSERT_NE(targets, nullptr);
  const PicturesReadAhead pictures =
      picturesReadAhead(LayerId::ConvertSetDesCoat, {sandbox::allShown<ScrollList>(targets).front()});
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(5u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(Conversion, TheBudgetStepsWithinWhatThePlayerHas) {
  press("btn_auto");
  press("btn_set_gold");
  struct Case {
    int gold;
    const char *typed, *button, *result;
  };
  // A step is 5000, held between 0 and gold plus the 30 already in stock: 900 + 5000 is cut to
  // 1500 + 30 = 1530, and 900 - 5000 to 0. Stray letters are skipped, so 7000x less a step gives
  // 2000. A number too long for an int ends at the upper bound, and INT_MAX + 30 stays at INT_MAX
  // instead of wrapping round.
  for (const Case& each : {Case{9000, "900", "btn_add", "5900"}, Case{1500, "900", "btn_add", "1530"},
                           Case{1500, "900", "btn_sub", "0"}, Case{1500, "7000x", "btn_sub", "2000"},
                           Case{1500, "99999999999", "btn_add", "1530"}, Case{INT_MAX, "", "btn_max", "2147483647"}}) {
    setVariables({{"gold", each.gold}});
    shown<EditBox>()->setText(each.typed);
    press(each.button);
    EXPECT_EQ(shown<EditBox>()->text(), each.result) << each.typed;
  }

  setVariables({{"gold", 1000}});
  shown<EditBox>()->setText("5000");
  press("btn_confirm");
  EXPECT_EQ(lastRequest("equ.setstock"), (Object{{"num", 5000}}));
  EXPECT_EQ(textOf("icon_gold"), "30") << "more than the player has is sent, and refused for the lack of gold";
  clearPrompts();

  press("btn_set_gold");
  shown<EditBox>()->setText("500");
  press("btn_confirm");
  EXPECT_EQ(textOf("icon_gold"), "500");
}

}  // namespace
