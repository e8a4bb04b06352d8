/*
 * Plays the forge screen through presses and drags on named nodes, then checks what is drawn and
 * what is sent to the server. A typical test opens the forge, picks a tab and a piece, presses the
 * tab's button and reads the request. Positions tie these steps together: bag_1 on the first page
 * is position 0, while worn pieces have negative ones, -1 for the weapon and -4 for the armour.
 * Gold, bag contents and prepared answers must be in place before the press that depends on them.
 */
#include "client/bag/bag.h"
#include "client/main_task/main_task.h"
#include "client/tutorial/tutorial.h"
#include "tests/screens/home/forge_fixture.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"

namespace {

using testing::HasSubstr;
using Forge = ForgeTest;

// The mark consists of two children, and a cell that holds just one of them counts as unmarked.
bool isMarked(const Node* cell) { return cell->childByTag(999) && cell->childByTag(1000); }

TEST_F(Forge, ATaskChoosesTheFirstTabAndListUntilTheForgeCloses) {
  struct Case {
    int target;
    bool jumping;
    std::string page;
    std::string list;
  };
  // The last case repeats target 12 without the pending jump: the target alone must not move the
  // forge off its default tab and list.
  for (const Case& each : std::vector<Case>{{7, true, "layer_forge0", "layer_equip"},
                                            {8, true, "layer_forge1", "layer_equip"},
                                            {12, true, "layer_forge3", "layer_bag"},
                                            {14, true, "layer_forge3", "layer_bag"},
                                            {15, true, "layer_forge2", "layer_equip"},
                                            {12, false, "layer_forge0", "layer_equip"}}) {
    model().mainTask.tartype = each.target;
    model().mainTask.jumpPending = each.jumping;
    open(LayerId::Forge);
    for (const std::string name :
         {"layer_forge0", "layer_forge1", "layer_forge2", "layer_forge3", "layer_forge4", "layer_equip", "layer_bag"}) {
      // Comparing for equality also catches a layer that is shown in excess: exactly the expected
      // tab and list may be visible.
      EXPECT_EQ(isShown(name), name == each.page || name == each.list) << name << " for " << each.target;
    }
    press("btn_close");
    // Closing uses up the jump, so the next opening starts on the default tab again.
    EXPECT_FALSE(client().mainTask.jumpPending);
  }
}

TEST_F(Forge, HidesItsFatherWhileItIsOpen) {
  Node* father = show(make<Node>());
  openOver(*father, LayerId::Forge);
  EXPECT_FALSE(father->visible());
  press("btn_close");
  EXPECT_TRUE(father->visible());
}

// The worn set's icons and the hero are made in the frame after the forge's building, which shows only once they are
// in.
TEST_F(Forge, TheWornSetAndTheHeroComeInTheFrameAfterTheBuildingAndTheForgeShowsWhole) {
  server.hold("equ.enterforge");  // whose answer would draw them too
  openPopup(LayerId::Forge);
  ForgeNewLayer* forge = framesUntilBuilt<ForgeNewLayer>(30);
  ASSERT_TRUE(forge);
  EXPECT_FALSE(forge->visibleInTree());
  // visible() is the node's own flag and visibleInTree() also counts its ancestors, so the tab can
  // be ready while the forge around it is still hidden.
  EXPECT_TRUE(forge->node("layer_forge0")->visible()) << "the tab is laid out with the layout";
  for (const char* slot : {weaponSlot, armourSlot, "btn_petIcon", "btn_coatIcon"})
    EXPECT_EQ(forge->node(slot)->childCount(), 0) << slot;
  EXPECT_FALSE(forge->node("area_role")->childByTag(FigurePlace::usualTag));

  settle();
  // The same pointer shows that the forge was completed in place and not built a second time.
  ASSERT_EQ(shown<ForgeNewLayer>(), forge);
  for (const char* slot : {weaponSlot, armourSlot, "btn_coatIcon"}) EXPECT_TRUE(holdsIcon(slot)) << slot;
  EXPECT_GT(nodeNamed("btn_petIcon")->childCount(), 0) << "an empty slot shows its shadow";
  EXPECT_TRUE(nodeNamed("area_role")->childByTag(FigurePlace::usualTag));
  // Released only after the checks, which proves that the icons and the hero did not need this
  // answer.
  server.release("equ.enterforge");
}

TEST_F(Forge, ATapSelectsAndLeadsToTheTabThatTakesTheItem) {
  open(LayerId::Forge);
  press("btn_1");
  press("btn_bag");
  EXPECT_FALSE(isShown("layer_switch_equ"));
  // The reset tab is open, yet this item fills a field of another tab; bag_1 then leads back to
  // the reset tab.
  press("bag_6");
  EXPECT_EQ(textOf("equ_syn_name"), "Sapphire");
  press("bag_1");
  EXPECT_TRUE(holdsIcon("equ_reset_icon"));
  EXPECT_TRUE(isMarked(nodeNamed("bag_1")));
  // There is a single selection, so marking one cell clears the mark of the other.
  EXPECT_FALSE(isMarked(nodeNamed("bag_6")));

  // Paging up from the first page wraps round to the last. The cell bag_1 now stands for another
  // item and must lose its mark, which returns with the first page.
  press("btn_pageup");
  EXPECT_EQ(textOf("label_pagenum"), "4/4");
  EXPECT_FALSE(isMarked(nodeNamed("bag_1")));
  press("btn_pagedown");
  EXPECT_TRUE(isMarked(nodeNamed("bag_1")));

  press("bag_1");  // a second tap opens its details
  press("centre");
  EXPECT_EQ(lastRequest("equ.sell"), (sfs::Object{{"pos", 0}}));
  // Selling the selected item empties the selection too, or the button could still ask for a reset
  // of position 0.
  EXPECT_FALSE(holdsIcon("equ_reset_icon"));
  EXPECT_FALSE(isEnabled("btn_reset"));
}

TEST_F(Forge, ADragSelectsOnlyWhatFitsAndOpensNothing) {
  open(LayerId::Forge);
  press("btn_bag");
  // Two drags that select nothing: an item that does not fit, then one that fits but is dropped on
  // another cell.
  carry("bag_3", "equ_reinforce_icon");  // a coat
  carry("bag_1", "bag_2");
  EXPECT_FALSE(holdsIcon("equ_reinforce_icon"));
  carry("bag_1", "equ_reinforce_icon");
  EXPECT_TRUE(holdsIcon("equ_reinforce_icon"));
  EXPECT_FALSE(shown<Details>());
}

TEST_F(Forge, AnItemThatVanishesDuringItsDragIsNotSelected) {
  openWithBag(R"({"@": "sword", "pos": 0})");
  // The drag is driven by hand instead of with carry, because the bag has to change between the
  // press and the release.
  const Point slot = *Target("equ_reinforce_icon").resolve();
  driver.press(*Target("bag_1").resolve());
  driver.moveTo(slot);
  // The new item takes the same position 0, so a drop that went by position alone would select the
  // wrong piece.
  setBag(R"({"@": "armour", "id": 135, "pos": 0})");
  driver.release();
  frames(1);
  EXPECT_FALSE(holdsIcon("equ_reinforce_icon"));
}

TEST_F(Forge, AnotherSetIsListedWithItsOwnPositionsAndFigure) {
  open(LayerId::Forge);
  press("btn_equ1");
  press(weaponSlot);
  press("btn_reinforce");
  // The weapon of this set is at -11, where the worn set's is at -1, so the request says which set
  // is meant.
  EXPECT_EQ(lastRequest("equ.reinforce1"), (sfs::Object{{"pos", -11}}));
  EXPECT_TRUE(nodeNamed("area_role")->childByTag(FigurePlace::usualTag));
  press("btn_equ2");
  EXPECT_FALSE(nodeNamed("area_role")->childByTag(FigurePlace::usualTag));
  // Looking through the sets must not change the one that is worn.
  EXPECT_EQ(sent("equ.change"), 0);
}

TEST_F(Forge, TheTutorialLeavesOnlyTheWeaponToReinforce) {
  model().tutorial.teachStatus = 3;
  routeTable().replace(LayerId::Teach, [](const RouteArgument&) { return Owned<UILayer>(); });  // no overlay
  open(LayerId::Forge);
  press(weaponSlot);
  for (const auto button : {"btn_1", "btn_bag", "btn_close", armourSlot, "btn_quick_reinforce", "btn_reinforce_add"}) {
    EXPECT_FALSE(isEnabled(button)) << button;
  }
  press("btn_reinforce");
  // The weapon's value rises by 30 with this one reinforcement, from 180 to 210.
  EXPECT_THAT(textOf("layer_reinforce_old"), HasSubstr("+180"));
  EXPECT_THAT(textOf("layer_reinforce_new"), HasSubstr("+210"));
}

TEST_F(Forge, ReinforcingTakesAStoneOrElseGold) {
  open(LayerId::Forge);
  // One short of the 5000 that a reinforcement costs without a stone, so only the stone can pay
  // for the first.
  setVariables({{"gold", 4999}});
  setBag(R"({"@": "prop", "id": 10003, "curnum": 1}, {"@": "prop", "id": 10002, "pos": 2})");
  press(weaponSlot);
  EXPECT_EQ(textOf("lab_price0"), " x1");
  press("btn_reinforce");
  EXPECT_EQ(textOf("lab_price0"), " x5000");
  press("btn_reinforce");
  // Still the first request: the second press is refused with a warning before anything is sent.
  EXPECT_EQ(sent("equ.reinforce1"), 1);
  EXPECT_NE(shownWarning(), "");
}

TEST_F(Forge, AutomaticReinforcingPausesBetweenRequestsAndEndsAtItsGoal) {
  open(LayerId::Forge);
  press(weaponSlot);
  press("btn_reinforce_add");
  EXPECT_EQ(textOf("lab_reinforce_level"), "10");
  // The goal stood at 10, so two steps down make it 8, the number that the question repeats.
  press("btn_reinforce_sub");
  press("btn_reinforce_sub");
  press("btn_quick_reinforce");
  EXPECT_EQ(shownWarning(), question("quick_reinforce", 8));
  // Must be set before agree(), which sends the first request at once.
  server.answerNext("equ.reinforce1", {{"suc", false}});
  agree();
  wait(0.6);
  EXPECT_EQ(textOf("layer_reinforce_new"), word("forgeWord.plist", "reinforce_fail"));
  // After 0.6 s there is still one request and after 1 s there are two, so the pause lies between
  // these times. A failure does not end the run.
  EXPECT_EQ(sent("equ.reinforce1"), 1);
  wait(0.4);
  EXPECT_EQ(sent("equ.reinforce1"), 2);
  wait(3);
  // The first try fails and the next two bring the weapon to 8, so the rest of the wait adds no
  // fourth request.
  EXPECT_EQ(sent("equ.reinforce1"), 3);
  EXPECT_TRUE(isEnabled("btn_reinforce"));
  EXPECT_FALSE(isEnabled("btn_quick_reinforce"));
}

TEST_F(Forge, AutomaticReinforcingStopsOnItsButtonAnotherTabOrAnotherItem) {
  open(LayerId::Forge);
  press("btn_equIcon5");
  for (const auto interruption : {"btn_quick_reinforce", "btn_1", weaponSlot}) {
    // Returns to the reinforcing tab, which the interruption by btn_1 leaves.
    press("btn_0");
    press("btn_quick_reinforce");
    agree();
    // Counted after agree(), so it includes the request that agreeing sends; wait(2) is long
    // enough for another one to follow if the run went on.
    const std::size_t before = sent("equ.reinforce1");
    press(interruption);
    wait(2);
    EXPECT_EQ(sent("equ.reinforce1"), before) << interruption;
  }

  // The last interruption selected the weapon, so this run works on it. The order of the list
  // above matters here.
  press("btn_quick_reinforce");
  agree();
  wait(4);
  EXPECT_EQ(client().bag.getItemByPos(-1)->iUpLevel, 10);
  for (const auto button : {"btn_reinforce", "btn_quick_reinforce", "btn_reinforce_sub"})
    EXPECT_FALSE(isEnabled(button));
}

TEST_F(Forge, AResetShowsTheOldAttributesBesideTheNew) {
  open(LayerId::Forge);
  press("btn_1");
  press(weaponSlot);
  server.answerNext("equ.reset1", R"({"equ": {"@": "blade", "pos": -1, "aatt": [{"att": 3, "val": 11, "max": 12}]}})");
  press("btn_reset");
  EXPECT_EQ(lastRequest("equ.reset1"), (sfs::Object{{"pos", -1}}));
  // The old side keeps 26 although the answer has already replaced the piece with one whose value
  // is 11.
  EXPECT_THAT(textOf("layer_reset_old"), HasSubstr("+26"));
  EXPECT_THAT(textOf("layer_reset_new"), HasSubstr("+11"));

  setVariables({{"gold", 2999}});
  press("btn_reset");
  EXPECT_EQ(sent("equ.reset1"), 1);
}

TEST_F(Forge, EngravingAsksForWhatIsMissingAndCanBeCleared) {
  open(LayerId::Forge);
  receive("equ.enterforge", R"({"list": [{"@": "prop", "id": 10031, "curnum": 1}], "price": {"cry": 10, "dis": 75}})");
  press("btn_4");
  press(armourSlot);
  press("btn_lock_doit");
  // No crystal has been added yet. The checks come in order: first the crystals, then the chosen
  // attribute, then the crystals that are missing.
  EXPECT_EQ(shownWarning(), warning("lock_no_use"));
  dismiss();
  for (int count = 0; count < 4; ++count) press("btn_lock_add");
  EXPECT_EQ(textOf("lock_probability"), "Chance 20%");
  press("btn_lock_doit");
  EXPECT_EQ(shownBanner(), warning("lock_0"));
  clearPrompts();

  press("lock_att2_ex");
  // Tapping the empty row leaves the choice on the second one, whose attribute is the 3 in the
  // request below.
  press("lock_att4_ex");  // an empty row
  press("btn_lock_doit");
  // Four crystals are wanted and one is owned, so three are missing: 3 x 10 at 75 percent is 22.5,
  // rounded down to 22.
  EXPECT_EQ(shownWarning(), question("buy_engrave_crystal", 22, 3));
  agree();
  // num is the whole number used, 4, and not only the 3 that are bought.
  EXPECT_EQ(lastRequest("equ.engrave1"), (sfs::Object{{"attrid", 3}, {"num", 4}, {"pos", -4}}));
  EXPECT_FALSE(isShown("layer_lock_btns"));

  clearPrompts();
  // The same button now offers to clear, since the piece bears an engraving and the choice of
  // crystals is hidden.
  press("btn_lock_doit");
  EXPECT_EQ(shownWarning(), question("clear_engrave", 20));
  agree();
  EXPECT_EQ(lastRequest("equ.clear1"), (sfs::Object{{"pos", -4}}));
  EXPECT_TRUE(isShown("layer_lock_btns"));
}

TEST_F(Forge, AQuestionAboutAPieceThatWasReplacedMeanwhileSendsNothing) {
  openWithBag(R"({"@": "armour", "id": 135, "pos": 0})");
  press("btn_4");
  press("bag_1");
  press("btn_lock_add");
  press("lock_att1_ex");
  press("btn_lock_doit");
  ASSERT_EQ(shownWarning(), question("buy_engrave_crystal", 10, 1));
  // Position 0 is filled again, but with id 136 instead of 135. Agreeing must compare the piece
  // and not just the position, or the new one would be engraved.
  setBag(R"({"@": "armour", "id": 136, "pos": 0})");
  agree();
  EXPECT_EQ(sent("equ.engrave1"), 0);
}

}  // namespace
