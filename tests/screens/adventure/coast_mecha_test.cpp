/*
 * Taps through the mecha's detail screen and its pop-ups and checks the requests that go out, the
 * texts that show and the model afterwards. The cases that begin with openDetail come from the map
 * by way of the factory and then reach a part through its cell in the detail's list. An answer
 * queued with answerNext takes the place of the practice server's next one to that command, so it
 * has to be queued before the tap that asks for it. The last two cases open the detail scene
 * directly and put the experience that a training gave into the model themselves.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/coast/def_coast_factory_layers.h"
#include "screens/adventure/coast/def_coast_mecha_layers.h"
#include "tests/screens/adventure/coast_fixture.h"
#include "ui/list/scroll_list.h"

using testing::HasSubstr;

namespace {

// Breakwater, the player's mecha at 74% durability, has four parts: Piston Arm (gaining), Boiler Core (ready to be
// upgraded), Iron Hull (gaining) and Gyro Sight (at the level limit, 12).
class CoastMecha : public CoastTest {
 protected:
  void openDetail() {
    openMap();
    press("btn_factory");
    auto* factory = waitFor<DefCoastFactoryLayer>();
    // The list is the first child of area_scrol, not the named node itself.
    auto* lines = dynamic_cast<ScrollList*>(factory->node("area_scrol")->children().front());
    tap(dynamic_cast<UILayer*>(lines->getSubNodeByIndex(0))->find("area_role"));
    settle();
    waitFor<DefCoastMechaInfoLayer>();
  }
  // Looks the cell up anew at each call, so a case can ask again after an answer has redrawn the
  // list. The index counts from 0 in the order of the class comment: 0 is Piston Arm, 3 is Gyro
  // Sight.
  static UILayer* part(int index) {
    auto* lines = dynamic_cast<ScrollList*>(nodeNamed("area_scrol")->children().front());
    return dynamic_cast<UILayer*>(lines->getSubNodeByIndex(index));
  }
  static bool shows(UILayer* cell, std::string_view name) { return cell->find(name)->visible(); }
  void tapIn(UILayer* cell, std::string_view button) {
    tap(cell->find(button));
    settle();
  }
};

TEST(CoastMechaStatus, TheConditionFollowsTheDurabilityAndAPartItsLevelAndExperience) {
  // The bands are 20 wide and a lower edge belongs to the better band: 80 is still status 0, 79 is
  // status 1. A durability below zero gives 0, as a full one does, and not the worst status.
  for (const auto& [durable, status] :
       {std::pair{100, 0}, {80, 0}, {79, 1}, {60, 1}, {59, 2}, {40, 2}, {39, 3}, {20, 3}, {19, 4}, {0, 4}, {-3, 0}}) {
    EXPECT_EQ(static_cast<int>(mechaStatus(durable)), status) << durable;
  }
  // Ready begins where the experience equals what the level needs, 20 of 20. The limit, here 12,
  // outranks the experience: 90 of 20 at level 12 is AtLimit and not Ready.
  EXPECT_EQ(unitTrainStatus({.lv = 4, .exp = 10, .upexp = 20}, 12), UnitTrainStatus::Gaining);
  EXPECT_EQ(unitTrainStatus({.lv = 4, .exp = 20, .upexp = 20}, 12), UnitTrainStatus::Ready);
  EXPECT_EQ(unitTrainStatus({.lv = 12, .exp = 0, .upexp = 20}, 12), UnitTrainStatus::AtLimit);
  EXPECT_EQ(unitTrainStatus({.lv = 12, .exp = 90, .upexp = 20}, 12), UnitTrainStatus::AtLimit);
}

TEST_F(CoastMecha, AWornMechaShowsItsConditionAndEachPartWhatItCanDoNext) {
  openDetail();
  EXPECT_EQ(lastRequest("coast.mechainfo"), (sfs::Object{{"mid", 1}}));
  EXPECT_EQ(textOf("lab_dur"), "74%");
  // 74 lies in the band from 60 to 79, which is status 1.
  EXPECT_THAT(textOf("area_order"), HasSubstr(coastWord("word_mechastatus1")));
  // These two children are looked up by tag, so 100 and 101 must match the tags that the layer
  // gives them.
  EXPECT_NE(nodeNamed("flag_hp")->childByTag<Sprite>(100), nullptr);
  EXPECT_EQ(nodeNamed("flag_hp")->childByTag<Label>(101)->color(), (Color{255, 0, 0}));
  EXPECT_THAT(textOf("area_att"), HasSubstr("2100~2800"));

  // A gaining part offers btn_add, a ready one btn_upgrade instead, and one at the limit neither,
  // but the limit's label.
  EXPECT_TRUE(shows(part(0), "btn_add"));
  EXPECT_TRUE(shows(part(1), "btn_upgrade"));
  EXPECT_FALSE(shows(part(1), "btn_add"));
  EXPECT_TRUE(shows(part(3), "lab_lv_limit"));
  EXPECT_FALSE(shows(part(3), "btn_add") || shows(part(3), "btn_upgrade"));
  EXPECT_TRUE(shows(part(2), "area_line"));
  EXPECT_FALSE(shows(part(3), "area_line"));
}

TEST_F(CoastMecha, ARevealIsPricedByTheRevealsSoFarAndShowsWhatThePartGained) {
  openDetail();
  tapIn(part(0), "btn_add");
  // The price rises by 10 with each reveal: 10 here, then 20 and 30 below.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "defcoast_unit_add_need", 10));
  agree();
  EXPECT_EQ(lastRequest("coast.reveal"), (sfs::Object{{"mid", 1}, {"sid", 101}}));
  // The banner tells the gain, 60, while the cell shows the total that it led to, 180 of 300.
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "defcoast_unit_streng", 60));
  EXPECT_EQ(part(0)->find<Label>("lab_prog")->text(), "180/300");

  // A part that is not shown still counts.
  server.answerNext("coast.reveal", R"({"sid": 999, "exp": 5})");
  // The answer names part 999 although part 2 was tapped. The next price must still go from 20 to
  // 30, so the count cannot hang on finding the part's cell.
  tapIn(part(2), "btn_add");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "defcoast_unit_add_need", 20));
  agree();
  tapIn(part(2), "btn_add");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "defcoast_unit_add_need", 30));
}

TEST_F(CoastMecha, AnUpgradeChangesOnlyTheMechaThatItNames) {
  openDetail();
  tapIn(part(1), "btn_upgrade");
  EXPECT_EQ(lastRequest("coast.upgradeinfo"), (sfs::Object{{"mid", 1}, {"sid", 102}}));
  ASSERT_NE(waitFor<DefCoastMechaUpgradeLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_name2"), "Boiler Core LV5");
  EXPECT_EQ(textOf("lab_hon"), coastWord("word_unit_upgrade_hot", 800));

  // The first answer has the right skill, 102, but mecha 9 instead of 1, and the second has no
  // mecha at all. The level must stay at 4 after both, so matching the skill alone would not do.
  for (const char* other : {R"({"mecha": {"mid": 9, "hp": 1, "pskill": {"id": 102, "lv": 9}}})", "{}"}) {
    server.answerNext("coast.upgradeskill", other);
    press("btn_upgrade");
    clearPrompts();
    EXPECT_EQ(part(1)->find<Label>("lab_name")->text(), "Boiler Core LV4") << other;
  }
  // With nothing queued, the practice server's own answer raises the level. The new level starts
  // gaining again, so btn_add is back on the part.
  press("btn_upgrade");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "defcoast_unit_upgrade_fin"));
  agree();
  EXPECT_EQ(shown<DefCoastMechaUpgradeLayer>(), nullptr);
  EXPECT_EQ(part(1)->find<Label>("lab_name")->text(), "Boiler Core LV5");
  EXPECT_TRUE(shows(part(1), "btn_add"));
}

TEST_F(CoastMecha, ARepairChangesOnlyTheMechaThatItNames) {
  openDetail();
  press("btn_repair");
  ASSERT_NE(waitFor<DefCoastMechaRepairLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_repair"), "2400/100");
  EXPECT_EQ(textOf("lab_prog"), "74%");

  // The two halves of this answer are taken separately: userval is the player's and replaces 2400
  // with 2300, while the durability belongs to mecha 9 and must leave the 74% shown here alone.
  server.answerNext("coast.repair", R"({"userval": 2300, "mecha": {"mid": 9, "durable": 100}})");
  press("btn_repair");
  EXPECT_EQ(textOf("lab_prog"), "74%");
  EXPECT_EQ(shown<DefCoastMechaRepairLayer>()->find<Label>("lab_repair")->text(), "2300/100");

  press("btn_repair");
  EXPECT_EQ(textOf("lab_prog"), "75%");
  press("DefCoastMechaRepairLayer/btn_close");
  frames(2);
  // The detail beneath takes over the repair as well. Its attack follows the durability: 2100~2800
  // at 74% becomes 2120~2830 at 75%.
  EXPECT_EQ(textOf("lab_dur"), "75%");
  EXPECT_THAT(textOf("area_att"), HasSubstr("2120~2830"));
}

TEST_F(CoastMecha, TrainingIsChargedAtATapForTheChosenDifficulty) {
  openDetail();
  press("btn_train");
  ASSERT_NE(waitFor<DefCoastMechaTrainLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_use1"), "20000");
  EXPECT_EQ(textOf("lab_hon3"), coastWord("word_train_hon") + " +300");
  // The tap on a difficulty sends the request with no prompt in between, and btn_dif2 gives type
  // 2. After an answer with this ret the pop-up stays open.
  server.answerNext("coast.train", R"({"ret": 26})");
  press("btn_dif2");
  EXPECT_EQ(lastRequest("coast.train"), (sfs::Object{{"mid", 1}, {"type", 2}}));
  EXPECT_NE(shown<DefCoastMechaTrainLayer>(), nullptr);
}

TEST_F(CoastMecha, BackFromTrainingTheDetailShowsWhatTheFightGave) {
  struct Row {
    // 0 is a real result, told as the level limit being reached. What stands for nothing to tell
    // is -1.
    int gained;
    std::string shown;
  };
  for (const Row& row :
       {Row{120, coastWord("word_train_get_exp", 120)}, Row{0, word("warningWord.plist", "defcoast_mecha_lv_limit")}}) {
    receive("coast.mechainfo");
    // Set before the scene opens, as a training's answer would have left it before the fight.
    model().coast.defcoast_gobal_exp = row.gained;
    open(SceneId::DefCoastMechaInfo, SceneId::Battle);
    ASSERT_NE(waitFor<DefCoastMechaInfoLayer>(), nullptr);
    wait(1);
    // Joining the two texts checks both places at once: neither may show anything after one
    // second, and after two the expected text stands in one of them.
    EXPECT_EQ(shownWarning() + shownBanner(), "");
    wait(1);
    EXPECT_EQ(shownWarning() + shownBanner(), row.shown);
    // Back at -1, so the same gain is not told a second time.
    EXPECT_EQ(client().coast.defcoast_gobal_exp, -1);
    clearPrompts();
  }
}

// A training begun as soon as the factory opens is told of by the factory that its fight comes back to, not before the
// fight by the one that it was begun from.
TEST_F(CoastMecha, ATrainingBegunAtOnceIsToldOfOnlyOnceBackFromItsFight) {
  receive("coast.mechainfo");
  // Unlike the case above, no Battle is named as the scene come from, and this is what must keep
  // the message back.
  open(SceneId::DefCoastMechaInfo);
  ASSERT_NE(waitFor<DefCoastMechaInfoLayer>(), nullptr);
  model().coast.defcoast_gobal_exp = 120;  // as a training's answer leaves it, a moment after the factory opened
  wait(2);
  EXPECT_EQ(shownWarning() + shownBanner(), "");
  EXPECT_EQ(client().coast.defcoast_gobal_exp, 120);
}

}  // namespace
