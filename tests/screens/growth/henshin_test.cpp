/*
 * Checks the transformation screen by feeding it phan.init answers and reading back the price,
 * attribute and countdown labels, then the requests sent on creating, cancelling and closing. The
 * constructor opens the scene, so a test that needs another first answer leaves for Home and comes
 * back.
 */
#include "client/henshin/henshin.h"
#include "client/client.h"
#include "screens/growth/henshin/henshin_bubble_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

// The practice server offers two acts: 1 a masquerade that the player has not put on, and 2 a wolf's coat that is on
// for 45 minutes.
class Henshin : public ByHand {
 protected:
  Henshin() { open(SceneId::Henshin); }
};

TEST_F(Henshin, TheFirstActIsAskedForAndCostsItsItemWhileThePlayerHasEnough) {
  EXPECT_EQ(lastRequest("phan.getlist"), Object{});
  EXPECT_EQ(lastRequest("phan.init"), (Object{{"id", 1}}));
  EXPECT_EQ(textOf("lab_usevalue"), word("forgeWord.plist", "forge_times", 1));
  EXPECT_EQ(textOf("lab_henshin_attr"), "");

  // With 0 of the 3 items needed, the count in the label goes from 1 to 50.
  receive("phan.init", R"({"@": "henshinOffer", "desc": "Again.", "userqty": 0, "needqty": 3})");
  EXPECT_EQ(textOf("lab_usevalue"), word("forgeWord.plist", "forge_times", 50));
}

TEST_F(Henshin, ATransformationCountsDownAndGivesTheOwnCoatBackAfterShowingZero) {
  // 3725 seconds are 1 h, 2 min and 5 s. Types 4 and 10 print as percentages and type 1 as a plain
  // number, two attributes to a line.
  receive("phan.init", R"({"@": "henshinOffer", "desc": "Quick.", "icon": 16, "icontime": 3725,
                           "attr": [{"type": 4, "value": 5}, {"type": 1, "value": 20}, {"type": 10, "value": 3}]})");
  EXPECT_EQ(textOf("lab_henshin_time"), "01:02:05");
  const auto label = [](int type) { return word("attWord.plist", "label_" + std::to_string(type)); };
  EXPECT_EQ(textOf("lab_henshin_attr"), label(4) + " +5%   " + label(1) + " +20\n" + label(10) + " +3%");
  wait(1.05);
  EXPECT_EQ(textOf("lab_henshin_time"), "01:02:04");

  // One second is left: the first tick shows zero with coat 16 (key 20016) still named, and the
  // tick after gives the own coat back.
  receive("phan.init", R"({"@": "henshinOffer", "desc": "Quick.", "icon": 16, "icontime": 1, "attr": []})");
  wait(1.05);
  EXPECT_EQ(textOf("lab_henshin_time"), "00:00:00");
  EXPECT_EQ(textOf("lab_henshin_name"), word("henshinCoatName.plist", "20016"));
  wait(1.05);
  EXPECT_EQ(textOf("lab_henshin_time"), "00:00:00");
  EXPECT_NE(textOf("lab_henshin_name"), word("henshinCoatName.plist", "20016"));
}

TEST_F(Henshin, CreatingAndCancellingGoThroughTheBubble) {
  press("btn_create");
  EXPECT_EQ(lastRequest("phan.create"), (Object{{"id", 1}}));
  wait(1.6);
  EXPECT_EQ(textOf("lab_henshin_time"), "01:00:00");

  press("btn_cancel");
  agree();
  EXPECT_EQ(sent("phan.cancel"), 1u);
  wait(1.6);
  EXPECT_EQ(textOf("lab_henshin_attr"), "");
  EXPECT_EQ(textOf("lab_henshin_time"), "00:00:00");
}

TEST_F(Henshin, AnActMissingFromTheListDrawsNothingAndTheChosenOneIsSentOnClosing) {
  // The act is looked up by this id, and the list holds just 1 and 2.
  model().henshin.id = 9;
  receive("phan.init", R"({"id": 9, "desc": "Gone."})");
  EXPECT_EQ(textOf("scroll_info").find("Gone."), std::string::npos);

  press("btn_close");
  EXPECT_EQ(lastRequest("phan.getinfo"), (Object{{"id", 9}}));
}

TEST_F(Henshin, AnEmptyListAsksForNoAct) {
  openScene(SceneId::Home);
  settle();
  server.answerNext("phan.getlist", R"({"acts": []})");
  // The scene opened by the constructor has filled the list, so it is emptied before opening
  // again.
  model().henshin.acts.clear();
  const std::size_t before = sent("phan.init");
  open(SceneId::Henshin);
  EXPECT_EQ(sent("phan.init"), before);
}

}  // namespace
