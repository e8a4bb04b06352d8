/*
 * Tests the synthesis tab of the forge, where the kind and state of the selected item decide what
 * btn_clicksyn does: craft from copies, evolve, upgrade, or buy a missing gem. A test fills the
 * bag, selects an item, lets the screen choose the materials or drags its own, and compares the
 * positions in the request. Those positions count from 0, so bag_6 is position 5. Gems can also be
 * fused with a partner.
 */
#include "client/player/system_buff.h"
#include "core/config/catalogue.h"
#include "core/config/equipment.h"
#include "core/sprite_looks.h"
#include "tests/screens/home/forge_fixture.h"

namespace {

class ForgeSynthesis : public ForgeTest {
 protected:
  // Selecting after the bag is filled also makes the screen pick materials from it by itself.
  void selectFirstOf(std::string_view items) {
    openWithBag(items);
    press("bag_1");
  }
  static sfs::Object positions(int item, int first, int second) {
    return {{"pos0", item}, {"pos1", first}, {"pos2", second}};
  }
  // The members are raw JSON set into the braces, so they must come without braces of their own.
  // The id is taken from the table of coats, not written out.
  static std::string finestCoat(std::string_view members) {
    return fmt::format(R"({{"@": "coat", "id": {}, {}}})", g_coatid_4.front(), members);
  }
};

TEST_F(ForgeSynthesis, ACoatTakesTwoPlainCopiesThatThePlayerCanSwap) {
  selectFirstOf(R"({"@": "coat", "pos": 0, "craft3": 5}, {"@": "coat", "pos": 2},
                   {"#": 3, "each": {"@": "plainCoat", "pos": "$3 + i"}})");
  EXPECT_EQ(textOf("syn_count"), "3");
  EXPECT_EQ(textOf("lab_craft"), "5/20");
  EXPECT_EQ(textOf("lab_price3"), "2000");
  // This drop is refused, so slot 1 keeps position 3, which the screen chose, and the request
  // names 3 and 5.
  carry("bag_3", "btn_syn1");  // of level 1
  carry("bag_6", "btn_syn2");
  server.answerNext("equ.craftnew", {{"success", false}});
  press("btn_clicksyn");
  EXPECT_EQ(lastRequest("equ.craftnew"), positions(0, 3, 5));

  clearPrompts();
  // Position 3 moves to the second slot and cannot count twice, so one copy is missing until bag_5
  // fills the gap.
  carry("bag_4", "btn_syn2");  // leaves the first slot
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), warning("common_12"));
  dismiss();

  // With this off, the progress layer goes away and the same button sends equ.craft1 in place of
  // equ.craftnew.
  model().systemBuff.craft = false;
  carry("bag_5", "btn_syn1");
  EXPECT_FALSE(isShown("layer_craft"));
  press("btn_clicksyn");
  EXPECT_EQ(lastRequest("equ.craft1"), positions(0, 4, 3));
}

TEST_F(ForgeSynthesis, TheProgressBarSurvivesAnyTable) {
  openWithBag(R"({"@": "coat", "pos": 0, "uplv": 0, "craft3": 7}, {"@": "coat", "pos": 1, "uplv": -3, "craft3": 7})");
  // Measured before an item is selected, while the bar still has its full width.
  const float fullWidth = shown<ForgeNewLayer>()->node("bar_craft")->width();
  // The limit for level 0 is now 0, which must give an empty bar and not a division by zero. Level
  // -3 lies outside the table and counts with a limit of 1, where 7/1 must not stretch the bar
  // beyond its full width.
  g_equ_viCoatCraftMax = {0};
  press("bag_1");
  EXPECT_EQ(nodeNamed("bar_craft")->width(), 0);
  press("bag_2");
  EXPECT_EQ(textOf("lab_craft"), "7/1");
  EXPECT_EQ(nodeNamed("bar_craft")->width(), fullWidth);
}

TEST_F(ForgeSynthesis, MaterialsThatLeftWhileAnotherTabShowedAreNotSpent) {
  selectFirstOf(R"({"#": 3, "each": {"@": "plainCoat", "pos": "$i"}})");
  press("btn_0");
  // The material at position 2 turns into a blade while the tab is hidden. A choice remembered
  // from before would spend it.
  setBag(R"({"#": 2, "each": {"@": "plainCoat", "pos": "$i"}}, {"@": "blade", "pos": 2})");
  press("btn_3");
  press("btn_clicksyn");
  EXPECT_EQ(sent("equ.craftnew"), 0);
}

TEST_F(ForgeSynthesis, UntrainedPetsGoFirstAndATrainedOneIsAskedAbout) {
  // Position 1 holds a trained pet and the untrained ones start at 2; the argument is their
  // number. Doubled braces come out of fmt as single ones.
  constexpr std::string_view pets = R"({{"@": "pet", "pos": 0}}, {{"@": "plainPet", "pos": 1}},
      {{"#": {}, "each": {{"@": "plainPet", "pos": "$2 + i", "eng": 0, "sk:bytes": [0]}}}})";
  selectFirstOf(fmt::format(pets, 2));
  server.answerNext("equ.craftnew", {{"success", false}});
  press("btn_clicksyn");
  // The trained pet at position 1 is passed over although it comes first in the bag.
  EXPECT_EQ(lastRequest("equ.craftnew"), positions(0, 2, 3));

  // With one untrained pet left, the trained one has to fill the second place, and the player is
  // asked before it is used up.
  setBag(fmt::format(pets, 1));
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), question("pet_craft"));
  agree();
  EXPECT_EQ(lastRequest("equ.craftnew"), positions(0, 2, 1));
}

TEST_F(ForgeSynthesis, AnEvolvedPetTakesOneCopyAndEnoughStones) {
  // The first argument is the number of copies, the second the number of stones.
  constexpr std::string_view bag = R"({{"@": "pet", "pos": 0, "evo": true, "evolv": 4}},
      {{"#": {}, "each": {{"@": "pet", "pos": "$1 + i", "eng": 0, "sk:bytes": [0]}}}},
      {{"@": "prop", "id": 10049, "pos": 5, "curnum": {}}})";
  selectFirstOf(fmt::format(bag, 2, 3));
  EXPECT_EQ(textOf("lab_syn2"), "Evolution Stone 3/4");
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), "");
  setBag(fmt::format(bag, 1, 3));
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), warning("common_12"));
  dismiss();
  // Covers both presses above: three stones out of four send nothing, whether there are two copies
  // or one.
  EXPECT_EQ(sent("pet1.upgrade"), 0);

  setBag(fmt::format(bag, 1, 4));
  press("btn_clicksyn");
  EXPECT_EQ(lastRequest("pet1.upgrade"), (sfs::Object{{"pos0", 0}, {"pos1", 1}}));
}

TEST_F(ForgeSynthesis, AReadyCoatEvolvesForCoinsAndThenRisesWithStones) {
  selectFirstOf(finestCoat(R"("pos": 0, "uplv": 34)") + "," + finestCoat(R"("pos": 1, "uplv": 1)") +
                R"(, {"@": "prop", "id": 10049, "pos": 2, "curnum": 1})");
  EXPECT_EQ(textOf("lab_price3"), "500");
  // One short of the price. The question still comes, and the refusal follows once the player
  // agrees.
  setVariables({{"repu", 499}, {"repubuy", 0}});
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), question("coat_evo", 500));
  agree();
  EXPECT_EQ(shownWarning(), warning("exchange_repu0"));
  dismiss();

  setVariables({{"repu", 500}});
  press("btn_clicksyn");
  agree();
  EXPECT_EQ(lastRequest("coat.evolve"), (sfs::Object{{"pos", 0}}));
  EXPECT_TRUE(isShown("btn_evoattr"));
  EXPECT_FALSE(isShown("sp_gold_bg"));
  // The same button now sends coat.upgrade, because the coat has evolved. The second coat goes
  // into this rise, and another press finds the materials missing.
  press("btn_clicksyn");
  EXPECT_EQ(lastRequest("coat.upgrade"), (sfs::Object{{"pos0", 0}, {"pos1", 1}}));
  press("btn_clicksyn");
  EXPECT_EQ(shownWarning(), warning("common_12"));
}

TEST_F(ForgeSynthesis, MissingGemsAreBoughtAndThenCombined) {
  open(LayerId::Forge);
  press("btn_bag");
  press("bag_6");
  // Each press buys one gem and fills the next grey slot, so the order of the two slots matters.
  // Once both have colour, the button combines.
  for (const auto slot : {"btn_syn1", "btn_syn2"}) {
    EXPECT_TRUE(Utility::isSpriteGray(nodeNamed(slot)->children().front()));
    press("btn_clicksyn");
    EXPECT_EQ(shownWarning(), question("buy_gem_blue", 8));
    agree();
    EXPECT_FALSE(Utility::isSpriteGray(nodeNamed(slot)->children().front()));
  }
  EXPECT_EQ(lastRequest("item.buyprop"), (sfs::Object{{"itemid", 10014}}));
  press("btn_clicksyn");
  EXPECT_EQ(textOf("btn_synmain"), "+2");

  pressAndWait("btn_syn_help");
  EXPECT_THAT(textOf("content_bg"), testing::HasSubstr(word("helperWord.plist", "faq12_content_a2")));
  press("btn_tag0");
  EXPECT_EQ(textOf("content_bg"), word("helperWord.plist", "faq5_content_a5"));
}

TEST_F(ForgeSynthesis, FusionListsThePartnersAtHandFirst) {
  selectFirstOf(R"({"@": "gem", "pos": 0}, {"@": "gem", "id": 10016, "pos": 1},
                   {"@": "gem", "id": 10015, "pos": 2, "uplv": 2})");
  press("btn_syn_fuse");
  EXPECT_FALSE(isShown("btn_clicksyn"));
  EXPECT_EQ(textOf("lab1_add2") + " " + textOf("lab1_add_sum"), "Ruby 1/1 Amethyst");
  EXPECT_EQ(textOf("lab2_add2") + " " + textOf("lab2_add_sum"), "Topaz 0/1 Emerald");
  // The second fusion has 0 of 1 partners, so its button is off, although the bag holds a third
  // gem.
  EXPECT_FALSE(isEnabled("btn_fuse2"));
  press("btn_fuse1");
  EXPECT_EQ(lastRequest("equ.gemfuse"), (sfs::Object{{"pos0", 0}, {"pos1", 1}}));
}

TEST_F(ForgeSynthesis, AFusedGemAtItsLimitSaysSoOncePerVisit) {
  const std::string limit = word("defCoastWord.plist", "word_lv_limit");
  selectFirstOf(R"({"#": 2, "each": {"@": "gem", "id": 10017, "uplv": 7, "pos": "$i"}}, {"@": "sword", "pos": 2})");
  EXPECT_EQ(shownBanner(), limit);
  EXPECT_FALSE(isEnabled("btn_fuse1"));
  EXPECT_FALSE(isShown("layer_fuse2"));
  // Clears the first banner; otherwise the check after btn_bag could not tell a repeat from the
  // old one.
  clearPrompts();
  press("btn_bag");
  EXPECT_EQ(shownBanner(), "");
  // Selecting the sword ends the visit, so coming back to the gem shows the limit again.
  press("bag_3");
  press("bag_1");
  EXPECT_EQ(shownBanner(), limit);
}

}  // namespace
