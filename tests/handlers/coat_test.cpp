/*
 * Checks how replies about coats change the worn coat at position -10 and the bag cells that pay
 * for it. The replies go through the same client one after another, so levels, locks and used-up
 * cells carry over from step to step within a test.
 */
#include "tests/support/game/with_items.h"

namespace {

using testing::ElementsAre;

class CoatReplies : public WithItems {
 protected:
  // Returns a copy, so a value kept by a test is not changed by later replies. Position -10 must
  // hold a coat, as the result is dereferenced unchecked.
  EmhCoat wornCoat() const { return *bag.getItemByPos<EmhCoat>(-10); }
};

TEST_F(CoatReplies, EachUpgradeCostsOneStoneMoreAndTheMaterialGoesEvenWithoutACoat) {
  EXPECT_EQ(eventsOf("coat.evolve", R"({"pos": -10, "evosk:bytes": [3]})"),
            (Events{"refresh_bag", "refresh_forge", "refresh_status"}));
  EXPECT_TRUE(wornCoat().isEvolve);
  receive("coat.upgrade", R"({"pos0": -10, "pos1": 2})");
  // The byte 200 must come out as 200, so the skill list is read as unsigned.
  receive("coat.upgrade", R"({"pos0": -10, "pos1": 3, "evosk:bytes": [3, 200]})");
  EXPECT_EQ(wornCoat().iEvolveLevel, 3);
  EXPECT_THAT(wornCoat().vEvoSkillList, ElementsAre(3, 200));

  // Position -1 holds no coat, yet cell 4 is emptied as cells 2 and 3 were by the two upgrades
  // before.
  receive("coat.upgrade", R"({"pos0": -1, "pos1": 4})");
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{0, sword}, {1, stone}, {5, evolveStone}}));
  EXPECT_EQ(countAt(5), 2);
}

TEST_F(CoatReplies, AResetOpensEveryLockAndARollCountsOnceAndOnlyIfSaved) {
  receive("coat.evolocksk", R"({"pos": -10, "evosklk:bytes": [1, 0, 1]})");
  EXPECT_EQ(eventsOf("coat.reset", R"({"pos": -10, "evosk:bytes": [7]})"), Events{"coatevo_skill"});
  EXPECT_THAT(wornCoat().vEvoSkillLockList, ElementsAre(0, 0, 0));

  constexpr auto roll = R"({"pos": -10, "strength": 4, "agility": -1, "stamina": 2})";
  // Three saves arrive but just one adds the roll: the second has no roll waiting, and the last
  // follows a cancel. Strength ends at 4, where counting every save would give 12.
  for (const char* command :
       {"coat.activate", "coat.attrsave", "coat.attrsave", "coat.activate", "coat.attrcancel", "coat.attrsave"}) {
    EXPECT_EQ(eventsOf(command, roll), Events{"coatevo_attr"}) << command;
  }
  const EmhCoat saved = wornCoat();
  EXPECT_EQ((std::vector{saved.iCoatStr, saved.iCoatAgi, saved.iCoatSta}), (std::vector{4, -1, 2}));
}

TEST_F(CoatReplies, Refusals) {
  expectRefusals({{"coat.upgrade", 8, "pet_upgrade_max"},
                  {"coat.evolocksk", 8, "coatevoskill_alllock"},
                  {"coat.evounlocksk", 8, "error0"},
                  {"coat.activate", 8, "coatevo_attr_full"}});
}

}  // namespace
