/*
 * Plays the decomposition screen with drags and presses and checks what they leave behind: the
 * request sent, the notice or warning, the icons and the labels. An accepted drag goes out as
 * equ.exc; btn_dec followed by agree goes out as equ.disen, after which the slots empty. Tests
 * that change the layout, the variables or the parent node do so before they open the screen
 * themselves; the rest start with it open.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "client/client.h"
#include "client/player/player.h"
#include "core/config/equipment.h"
#include "sandbox/paths.h"
#include "screens/growth/star/decompose_layer.h"
#include "tests/screens/home/item_screen_fixture.h"

namespace {

using sfs::Object;

// The veteran's first page: 1 a plain sword, 2 a whetstone, 3 a coat, 4 a pet, 5 a chest, 6 a gem made of stars,
// 9 a plain armour; 14 to 16 are empty.
class DecomposeScreen : public ItemScreenTest {
 protected:
  static std::string banner() { return shownBanner(); }
};

class Decompose : public DecomposeScreen {
 protected:
  Decompose() { open(LayerId::Decompose); }
};

TEST_F(Decompose, OnlyWhatCanBeBrokenDownReachesTheSlots) {
  EXPECT_EQ(lastRequest("equ.enter"), (Object{{"type", 6}}));
  struct Case {
    const char *from, *to, *notice;
    int reaches;  ///< the slot that the item is sent to; -1 for none
  };
  const auto refusal = [](std::string_view key) { return word("infoWord.plist", key); };
  // The cases share one screen and run in order: the coat takes pos4 by name, then pos_area picks
  // the first free slot, so the pet lands in pos0 and the gem in pos1. Slot n is position 1030 +
  // n, which makes pos4 1034.
  const std::vector<Case> cases{
      {"bag_1", "pos0", "not_decompose_equ", -1},
      {"bag_2", "pos0", "not_decompose", -1},
      {"bag_9", "pos_area", "not_decompose_equ", -1},
      {"bag_3", "pos4", "", 1034},
      {"bag_4", "pos_area", "", 1030},
      {"bag_6", "pos_area", "", 1031},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.from);
    const std::size_t before = sent("equ.exc");
    carry(each.from, each.to);
    EXPECT_EQ(banner(), *each.notice ? refusal(each.notice) : "");
    if (each.reaches < 0) {
      EXPECT_EQ(sent("equ.exc"), before);
    } else {
      EXPECT_EQ(lastRequest("equ.exc").getOr("pos2", 0), each.reaches);
    }
    EXPECT_EQ(shown<Details>(), nullptr);
    clearPrompts();
  }
  EXPECT_TRUE(holdsIcon("pos0"));
  EXPECT_TRUE(holdsIcon("pos1"));
  EXPECT_TRUE(holdsIcon("pos4"));
  EXPECT_FALSE(holdsIcon("bag_3"));
  // The coat and the pet give 12 stars together (24 when doubled, in a later test), so the gem
  // adds 6.
  EXPECT_EQ(textOf("lab_getstar"), "18");
}

TEST_F(Decompose, ASlotGoesBackToTheBagButNotOntoWhatCantBeBrokenDown) {
  carry("bag_3", "pos0");
  // A swap would put the plain sword of bag_1 into the slot, so the drop is refused and the last
  // equ.exc is still that of the first drag, where bag_3 counts as 2 from zero.
  carry("pos0", "bag_1");
  EXPECT_EQ(banner(), word("infoWord.plist", "not_decompose_equ"));
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 2}, {"pos2", 1030}}));
  carry("pos0", "bag_16");
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 1030}, {"pos2", 15}}));
  EXPECT_TRUE(holdsIcon("bag_16"));
  EXPECT_FALSE(holdsIcon("pos0"));
  EXPECT_EQ(textOf("lab_getstar"), "");
}

TEST_F(Decompose, EachItemCostsAStepMoreThanTheLast) {
  // The next item costs 100 + 3 * 10 = 130, then 140 and 150, together 420. The prices are set
  // after the screen opened but before the first drag, so the quote has to be worked out at the
  // drag.
  g_equ_iPriceDisenchantBase = 100;
  g_equ_iPriceDisenchantAdd = 10;
  model().player.systemInfo.disenchantCount = 3;
  for (const char* cell : {"bag_3", "bag_4", "bag_6"}) carry(cell, "pos_area");
  EXPECT_EQ(textOf("icon_gold"), "420");
}

TEST_F(Decompose, ConfirmedItemsTurnIntoStarsAndLeaveTheSlots) {
  press("btn_dec");
  EXPECT_EQ(shownWarning(), "");

  carry("bag_3", "pos_area");
  carry("bag_4", "pos_area");
  press("flag_choose");
  EXPECT_EQ(textOf("lab_getstar"), "24");
  EXPECT_EQ(textOf("icon_dia"), "20");
  press("btn_dec");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_decompose", 0));
  agree();
  EXPECT_EQ(lastRequest("equ.disen"), (Object{{"double", true}}));
  EXPECT_TRUE(holdsIcon("pos0"));  // while the centre whirls
  wait(1.5);
  EXPECT_FALSE(holdsIcon("pos0"));
  EXPECT_FALSE(holdsIcon("pos1"));
  EXPECT_EQ(textOf("lab_getstar"), "");
}

TEST_F(DecomposeScreen, WithoutACentreToWhirlTheSlotsEmptyAtOnce) {
  // The layout as the pack has it, but for the name of the node that holds the slots.
  std::ifstream packed(sandbox::packFolder() / "ui/star_decompose.map");
  std::stringstream layout;
  layout << packed.rdbuf();
  const std::string named = "<key>var</key><string>center</string>";
  std::string text = layout.str();
  // A missing name would make replace throw on npos; this check fails the test at a clear place
  // instead.
  ASSERT_NE(text.find(named), std::string::npos);
  folder.write("ui/star_decompose.map",
               text.replace(text.find(named), named.size(), "<key>var</key><string>hub</string>"));
  open(LayerId::Decompose);
  carry("bag_3", "pos_area");
  press("btn_dec");
  agree();
  EXPECT_EQ(sent("equ.disen"), 1u);
  // No wait comes before this: the slot must be empty without the 1.5 seconds given to the whirl
  // elsewhere.
  EXPECT_FALSE(holdsIcon("pos0"));
}

TEST_F(Decompose, ASlotShowsItsItemWithoutButtons) {
  carry("bag_3", "pos0");
  press("pos0");
  ASSERT_NE(shown<Details>(), nullptr);
  EXPECT_EQ(detailsOptions.buttons, ItemButtons::None);
}

TEST_F(DecomposeScreen, TheDoubledYieldIsForTheVipAlone) {
  setVariables({{"vip", 4}});
  open(LayerId::Decompose);
  EXPECT_FALSE(isShown("flag_choose"));
}

TEST_F(DecomposeScreen, FromTheBagItGivesTheBagBackOnClosing) {
  Node* father = show(make<Node>());
  openOver(*father, LayerId::Decompose);
  EXPECT_FALSE(father->visible());
  press("btn_close");
  EXPECT_TRUE(father->visible());
  EXPECT_EQ(shown<DecomposeLayer>(), nullptr);
}

}  // namespace

namespace {

// The practice server charges what the screen quotes, and counts the decomposition for the next quote.
TEST_F(Decompose, ADecompositionCostsWhatItShowedAndRaisesTheNext) {
  carry("bag_3", "pos_area");
  carry("bag_4", "pos_area");
  press("flag_choose");
  const std::string gold = textOf("icon_gold"), diamonds = textOf("icon_dia");
  const int goldBefore = client().getMyIntVar("gold"), diamondsBefore = client().getMyIntVar("diamond");
  press("btn_dec");
  agree();
  wait(1.5);
  EXPECT_EQ(gold, "25");
  EXPECT_EQ(std::to_string(goldBefore - client().getMyIntVar("gold")), gold);
  EXPECT_EQ(std::to_string(diamondsBefore - client().getMyIntVar("diamond")), diamonds);

  // The 25 was 10 for the first item and 15 for the second. A single item is now quoted at 15, one
  // step above 10, so the count rose by one for the decomposition and not by one per item.
  carry("bag_6", "pos_area");
  EXPECT_EQ(textOf("icon_gold"), "15");
}

}  // namespace
