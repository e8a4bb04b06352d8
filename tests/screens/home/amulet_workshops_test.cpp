/*
 * Plays two workshops reached from the bag: refining an amulet and feeding glyphs to another
 * glyph. Each test fills the bag or queues the list first, opens the workshop through the item's
 * own buttons, and then compares texts, icons and requests as answers come in. A request names
 * items by position, counted from 0, while the bag's nodes count from 1.
 */
#include "client/amulet/amulet.h"
#include "screens/home/bag/amulet_refine_layer.h"
#include "tests/screens/home/item_screen_fixture.h"

namespace {

using sfs::Object;
using testing::HasSubstr;

class AmuletRefining : public ItemScreenTest {
 protected:
  /// Through the bag, on an amulet with these members at position 0.
  void refine(std::string_view members) {
    open(LayerId::Bag);
    press("btn_bag2");
    // The members land inside the one amulet's object; the doubled braces are plain braces to fmt.
    // It arrives after the tab is chosen and fills bag_1, which is position 0.
    receive("amu.getbag", fmt::format(R"({{"list": [{{"@": "amulet", {}}}]}})", members));
    press("bag_1");
    press("right");
  }
  static std::string bagWord(std::string_view key) { return word("bagWord.plist", key); }
};

TEST_F(AmuletRefining, BelowLevelTenItShowsBothLevelsAndRefinesWithoutAsking) {
  refine(R"("lv": 9, "ratio": 150)");
  EXPECT_EQ(textOf("lab_gold"), "30000");
  EXPECT_EQ(textOf("AmuletRefineLayer/lab_refine"), "30");
  EXPECT_THAT(textOf("scroll_bg1"), HasSubstr("+40 (+36)"));
  // The figure in brackets is what the step changes: 36 at level 9 and 40 at level 10.
  EXPECT_THAT(textOf("scroll_bg2"), HasSubstr("+40 (+40)"));
  EXPECT_FALSE(isShown("layer_add"));

  server.answerNext("amu.upgrade", {{"pos", 0}, {"lv", 10}});
  press("btn_refine");
  EXPECT_EQ(lastRequest("amu.upgrade"), (Object{{"pos", 0}, {"use", false}}));
  EXPECT_EQ(textOf("lab_lv2"), "11");
  EXPECT_TRUE(isShown("btn_delete")) << "the charm lays itself in";

  // The step from level 9 took 30; the one from level 10 takes more than 32, so the press brings a
  // warning.
  setVariables({{"refine", 32}});
  press("btn_refine");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "refine_no"));
}

TEST_F(AmuletRefining, WithoutACharmItAsksFirstAndClosesWhenTheAmuletBreaks) {
  refine(R"("lv": 10)");
  // The level comes back unchanged, a failure that the charm let the amulet survive, so the same
  // step can be tried again.
  server.answerNext("amu.upgrade", {{"pos", 0}, {"lv", 10}});
  press("btn_refine");
  EXPECT_EQ(lastRequest("amu.upgrade"), (Object{{"pos", 0}, {"use", true}}));

  press("btn_delete");
  press("btn_refine");
  EXPECT_EQ(shownWarning(), bagWord("label_upgradeinfo1"));
  // The count of 7 in the answer marks the amulet as broken. It is queued before agreeing, since
  // agreeing sends the request; the second agreement dismisses the notice and closes the workshop.
  server.answerNext("amu.upgrade", {{"pos", 0}, {"lv", 10}, {"num", 7}});
  agree();
  EXPECT_EQ(lastRequest("amu.upgrade"), (Object{{"pos", 0}, {"use", false}}));
  EXPECT_EQ(shownWarning(), word("bagWord.plist", "label_refine_fail", 7));
  agree();
  EXPECT_EQ(shown<AmuletRefineLayer>(), nullptr);
}

TEST_F(AmuletRefining, ItNeedsRoomForItsGlyphsAndEnoughCharms) {
  // Queued before the workshop opens and asks for it. With this answer the press on btn_refine
  // does not even bring up the question.
  server.answerNext("amu.glyphsbagnum", {{"num", 0}, {"least", 0}});
  refine(R"("lv": 10)");
  EXPECT_EQ(textOf("lab_word"), bagWord("label_upgradeinfo1") + bagWord("label_upgradeinfo2"));
  press("btn_refine");
  EXPECT_EQ(shownWarning(), "");
  press("btn_add");
  EXPECT_EQ(shownBanner(), word("warningWord.plist", "refine_no1"));
  EXPECT_FALSE(isShown("btn_delete"));
}

TEST_F(AmuletRefining, AtTheTopTheNextColumnEmpties) {
  refine(R"("lv": 14)");
  server.answerNext("amu.upgrade", {{"pos", 0}, {"lv", 15}});
  press("btn_refine");
  // The first press reaches level 15, the top. The second must send nothing, which the count of
  // one request shows.
  press("btn_refine");
  EXPECT_EQ(sent("amu.upgrade"), 1);
  EXPECT_EQ(textOf("lab_word"), bagWord("label_maxLevel"));
  EXPECT_EQ(textOf("scroll_bg2"), "");
  EXPECT_FALSE(holdsIcon("icon_bg2"));
}

/// The glyph at position 0 has 20 of 60 experience. Eleven others give 20 each, and cost 2000 gold a level.
class GlyphComposing : public ItemScreenTest {
 protected:
  GlyphComposing() {
    open(LayerId::Bag);
    press("btn_bag3");
    // Eleven glyphs at positions 1 to 11, each with a level equal to its position, so that every
    // choice has a price of its own. The list must be queued before the workshop asks for it.
    server.answerNext("amu.sameglyphs",
                      R"({"list": {"#": 11, "each": {"@": "glyph", "pos": "$i + 1", "lv": "$i + 1"}}})");
    press("bag_1");
    press("left");
  }
  void choose(const char* button) {
    press(button);
    wait(2);
  }
};

TEST_F(GlyphComposing, TheSelectionAddsUpItsExperienceAndGold) {
  EXPECT_EQ(lastRequest("amu.sameglyphs"), (Object{{"pos", 0}, {"attr", 1}}));
  // Nothing is chosen yet, so composing must not send a request.
  press("btn_compose");
  EXPECT_EQ(sent("amu.upgradeglyphs"), 0);

  struct Step {
    const char *button, *exp, *gold;
  };
  // Glyph 2 adds 20 to the first 20 and costs 2 * 2000; glyph 3 brings 60 and 10000, and pressing
  // it again takes that back. All eleven give 20 + 220 = 240, past the 60 needed, for 66 levels at
  // 2000, 132000. A second press on all clears the choice.
  for (const Step& step : {Step{"btn_select2", "40/60", "4000"}, Step{"btn_select3", "60/60", "10000"},
                           Step{"btn_select3", "40/60", "4000"}, Step{"btn_all_select", "240/60", "132000"},
                           Step{"btn_all_select", "20/60", "0"}}) {
    choose(step.button);
    EXPECT_EQ(textOf("lab_exp"), step.exp) << step.button;
    EXPECT_EQ(textOf("lab_gold"), step.gold) << step.button;
  }
}

TEST_F(GlyphComposing, FedGlyphsLeaveTheBagAndAnEmptiedLastPageGoesWithThem) {
  choose("btn_select4");
  press("btn_down");
  // Ten glyphs fill a page, so eleven make two; the extra press must stay on the last.
  press("btn_down");
  EXPECT_EQ(textOf("lab_page"), "2/2");
  // The first slot of the second page is position 11. The choice made on the first page is kept,
  // so both positions go out together.
  choose("btn_select1");
  press("btn_compose");
  EXPECT_EQ(lastRequest("amu.upgradeglyphs"), (Object{{"idx", -1}, {"pos1", 0}, {"pos2", -1}, {"poses", "4,11"}}));
  // Nine glyphs remain and fit on one page, so the screen has to step back from the second.
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_EQ(textOf("lab_gold"), "0");

  clearPrompts();
  press("GlyphComposeLayer/btn_close");
  // bag_5 showed position 4, which was fed; its neighbour at position 5 was not and must stay.
  EXPECT_FALSE(holdsIcon("bag_5"));
  EXPECT_TRUE(holdsIcon("bag_6"));
}

}  // namespace
