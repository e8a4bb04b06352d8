/*
 * Tests the screen on which a coat's bonuses are rolled and its skills are shown. A roll goes
 * through a fixed course: kind and locks set the price, the player confirms, the server answers,
 * and the result waits to be saved or dropped. Prices come from global tables that tests set
 * before opening the screen. The coat is replaced in the model by replies, so the tests look at
 * the screen and the requests instead of holding on to a coat.
 */
#include <string>

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/config/equipment.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/growth/coat/coat_evo_attr_layer.h"
#include "screens/home/details/coat_evo_skill_info_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

// The veteran's second set wears a coat of evolution level 4 whose five slots hold skills 3 and 12, the first locked.
constexpr int evolvedCoat = -20;

class CoatEvolution : public ByHand {
 protected:
  // Accepts a null coat as well, which the test of the screen without a coat relies on.
  void openCoat(ItemRef coat) {
    open(LayerId::CoatEvoAttr, std::move(coat));
    settle();
  }
  // Looks the coat up at the moment of the call, so prices and variables have to be set before it.
  void openEvolved() { openCoat(client().bag.getItemByPos(evolvedCoat)); }
  /// The picture in a skill slot.
  static std::string iconIn(std::string_view slot) {
    // Takes the first child that is a sprite with a texture; a missing or empty slot gives an
    // empty string.
    Node* cell = nodeNamed(slot);
    for (Node* child : cell ? cell->children() : std::vector<Node*>{}) {
      if (const auto* icon = dynamic_cast<const Sprite*>(child); icon && icon->texture())
        return icon->texture()->name();
    }
    return "";
  }
};

TEST_F(CoatEvolution, ARollIsPricedInWhatItCostsAndKeepsAtMostTwoBonuses) {
  // Each table lists spirit, gold and diamonds in that order, so this kind costs 10 spirit and
  // 1000 gold.
  g_coatevo_vActivateCurrency1 = {10, 1000, 0};
  g_coatevo_vActivateCurrency2 = {0, 5000, 10};
  g_coatevo_vActivateCurrency3 = {5};  // too short: the kind before it stays
  g_coatevo_iAttrLockDia = 7;
  openEvolved();
  EXPECT_EQ(textOf("lab_act_gold"), "1000");
  press("icon_lock1");
  press("icon_lock2");
  press("icon_lock3");  // the third lets strength go
  // Two locks at 7 diamonds each, as the first kind itself costs none. A third lock pushes out the
  // one set longest ago, so the number of locks stays at two.
  EXPECT_EQ(textOf("lab_act_dia"), "14");
  press("icon_lock1");  // now agility goes
  press("icon_act2");
  press("icon_act3");
  EXPECT_EQ(textOf("lab_act_gold"), "5000");
  // The second kind's 10 diamonds and 14 for the two locks; the confirmation below leaves out
  // spirit, which costs 0.
  EXPECT_EQ(textOf("lab_act_dia"), "24");
  press("btn_activate");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "coatevo_activate", "5000 Gold and 24 Diamonds "));
  agree();
  EXPECT_EQ(lastRequest("coat.activate"),
            (Object{{"pos", evolvedCoat}, {"type", 3}, {"strength", true}, {"agility", false}, {"stamina", true}}));
}

TEST_F(CoatEvolution, ARollWaitsToBeSavedOrDropped) {
  openEvolved();
  EXPECT_TRUE(isShown("btn_activate"));
  EXPECT_EQ(textOf("flag_strength"), "30/80");
  press("btn_activate");
  agree();
  // While a result is waiting, the button for the next roll is hidden, so it must be saved or
  // dropped first.
  EXPECT_FALSE(isShown("btn_activate"));
  EXPECT_EQ(textOf("flag_newattr"), "100");
  EXPECT_EQ(textOf("flag_agility2"), "-1");
  press("btn_save");
  EXPECT_EQ(lastRequest("coat.attrsave"), (Object{{"pos", evolvedCoat}}));
  EXPECT_TRUE(isShown("btn_activate"));
  EXPECT_EQ(textOf("flag_strength"), "34/80");
  press("btn_activate");
  agree();
  // Dropping a roll asks for confirmation, whereas saving above was sent at once. The total of 100
  // saved from the first roll must still stand afterwards.
  press("btn_cancel");
  agree();
  EXPECT_EQ(lastRequest("coat.attrcancel"), (Object{{"pos", evolvedCoat}}));
  EXPECT_EQ(textOf("flag_attr"), "100");
}

TEST_F(CoatEvolution, TheSpiritThatARollSpentIsShownAtOnce) {
  setVariables({{"spirit", 900}});
  openEvolved();
  // The reply carries the cost as a change of -10 to the spirit, and 900 must turn into 890
  // without the screen being opened again.
  server.answerNext("coat.activate",
                    R"({"pos": -20, "strength": 1, "agility": 0, "stamina": 0, "!add": {"spirit": -10}})");
  press("btn_activate");
  agree();
  EXPECT_EQ(textOf("lab_spirit"), "890");
}

TEST_F(CoatEvolution, ShortagesAreCaughtBeforeSending) {
  g_coatevo_vActivateCurrency1 = {50, 100, 5};
  g_coatevo_iResetGold = 100;
  struct Case {
    Object variables;
    std::string shown;
  };
  openEvolved();
  // Each case falls short by exactly one in a single currency: 99 of 100 gold, 4 of 5 diamonds, 49
  // of 50 spirit. The others suffice, so the warning can only be about that one.
  for (const Case& each : {Case{{{"gold", 99}, {"diamond", 99}, {"spirit", 99}}, word("warningWord.plist", "no_gold2")},
                           {{{"gold", 100}, {"diamond", 4}, {"spirit", 99}}, word("warningWord.plist", "no_dia")},
                           {{{"gold", 100}, {"diamond", 5}, {"spirit", 49}}, word("warningWord.plist", "no_spirit")}}) {
    setVariables(each.variables);
    press("btn_activate");
    // The shortage is reported after the player has agreed, and still nothing may be sent.
    agree();
    EXPECT_THAT(shownWarning(), testing::HasSubstr(each.shown));
    clearPrompts();
  }
  setVariables({{"gold", 99}});
  press("btn_reset");
  agree();
  EXPECT_THAT(shownWarning(), testing::HasSubstr(word("warningWord.plist", "no_gold2")));
  EXPECT_EQ(sent("coat.activate") + sent("coat.reset"), 0u);
}

TEST_F(CoatEvolution, OnlyASlotWithASkillShowsItsDetail) {
  openEvolved();
  press("skill3");  // open and empty
  press("skill6");  // past the coat's slots
  EXPECT_EQ(shown<CoatEvoSkillInfoLayer>(), nullptr);
  // The first slot is locked, which does not keep its skill's detail from being shown.
  press("skill1");
  EXPECT_NE(shown<CoatEvoSkillInfoLayer>(), nullptr);
}

TEST_F(CoatEvolution, AReplyForTheCoatIsDrawnFromTheModelsNewCopy) {
  openEvolved();
  // The second slot is not locked, so the reset may change its skill, here from 12 to 45.
  EXPECT_THAT(iconIn("skill2"), testing::EndsWith("coatskill_icon12.png"));
  press("btn_reset");
  agree();
  EXPECT_EQ(lastRequest("coat.reset"), (Object{{"pos", evolvedCoat}}));
  // The reset's reply replaced the coat with an edited copy; the screen goes on working on it.
  EXPECT_THAT(iconIn("skill2"), testing::EndsWith("coatskill_icon45.png"));
  press("btn_activate");
  agree();
  EXPECT_EQ(sent("coat.activate"), 1u);
}

TEST_F(CoatEvolution, WithoutACoatOnlyTheCoatsOwnActionsDoNothing) {
  openCoat(nullptr);
  EXPECT_FALSE(isShown("btn_activate"));
  // Neither press may warn or send anything. The lock and the kind pressed later belong to the
  // screen and not to the coat, and must work without one.
  for (const char* button : {"btn_reset", "skill1"}) press(button);
  EXPECT_EQ(shownWarning(), "");
  EXPECT_EQ(sent("coat.activate") + sent("coat.reset"), 0u);
  press("icon_lock1");
  press("icon_act2");
  press("btn_skills");
  EXPECT_NE(shown<CoatEvoAllSkillContent>(), nullptr);
}

}  // namespace

namespace {

// The practice server charges a roll what the screen showed, locks included.
TEST_F(CoatEvolution, ARollSpendsWhatItShows) {
  openEvolved();
  press("icon_act2");
  press("icon_lock1");
  // The prices are read before the roll, in the same order as the currencies below, so that one
  // index pairs a label with its balance.
  const std::string shown[] = {textOf("lab_act_spirit"), textOf("lab_act_gold"), textOf("lab_act_dia")};
  const std::string_view spent[] = {"spirit", "gold", "diamond"};
  int before[3];
  for (int each = 0; each < 3; ++each) before[each] = client().getMyIntVar(spent[each]);
  press("btn_activate");
  agree();
  EXPECT_EQ(sent("coat.activate"), 1u);
  for (int each = 0; each < 3; ++each) {
    EXPECT_EQ(std::to_string(before[each] - client().getMyIntVar(spent[each])), shown[each]) << spent[each];
  }
  EXPECT_EQ(shown[2], "20") << "10 for the kind and 10 for the lock";
}

}  // namespace
