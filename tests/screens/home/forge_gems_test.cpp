/*
 * Tests the gem tab of the forge: opening slots, choosing gems by drop or dialog, embedding,
 * removing and quick synthesis. Choosing a gem just places it in a socket on the screen; the
 * button of that row then sends the request, so tests check the socket and the request apart. Rows
 * are named from 0. On a weapon, row 1 is slot 2 in requests, while on armour row and slot have
 * the same number.
 */
#include "client/player/system_buff.h"
#include "screens/home/forge/forge_choose_gem_layer.h"
#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"
#include "tests/screens/home/forge_fixture.h"

namespace {

using testing::ElementsAre;

class ForgeGems : public ForgeTest {
 protected:
  /// The first item is selected.
  void openGemsWith(std::string_view items) {
    // The bag list has to be filled before the tab is changed and the first cell pressed, or there
    // would be nothing to select.
    openWithBag(items);
    press("btn_2");
    press("bag_1");
  }
  // A placed gem is a child with tag 100, so a missing child means an empty socket.
  static bool socketShowsSomething(int row) { return nodeNamed(fmt::format("icon_gem{}", row))->childByTag(100); }
  /// The dialog's entries that offer a gem.
  static std::vector<Node*> offers() { return sandbox::allNamed("lab_num"); }
  // Reads the first text of each offer, in the order of the dialog.
  static std::vector<std::string> offeredCounts() {
    std::vector<std::string> counts;
    for (Node* count : offers()) counts.push_back(texts(count).front());
    return counts;
  }
  // Goes from the count label up to its entry and presses the icon found there. An index past the
  // last offer throws, which fails the test.
  void takeOffer(int index) { press(sandbox::named("btn_icon", offers().at(index)->parent())); }
};

// An id of 1 marks a slot that is open but holds no gem.
constexpr std::string_view openWeapon = R"({"@": "blade", "lv": 25, "gem1": {"id": 1}, "gem2": {"id": 1}})";

TEST_F(ForgeGems, ASlotIsOpenedWithAnOpenerOfTheBagOrABoughtOne) {
  open(LayerId::Forge);
  press("btn_2");
  press(weaponSlot);
  press("btn_gem2");
  EXPECT_EQ(shownWarning(), question("equipment_slot", "Rare Chisel"));
  agree();
  // The worn weapon is pos -1, and pos2 is where the opener lies in the bag.
  EXPECT_EQ(lastRequest("equ.slot1"), (sfs::Object{{"pos", -1}, {"pos2", 36}}));
  EXPECT_TRUE(isShown("btn_sel_gem2"));

  clearPrompts();
  press(armourSlot);
  EXPECT_FALSE(isShown("icon_gem0"));
  // The fusing slot cannot be opened before the common one, so the warning comes first and the
  // same button works at the end.
  press("btn_gem2");
  EXPECT_EQ(shownWarning(), warning("forge_no_open_common"));
  dismiss();
  press("btn_gem1");
  EXPECT_EQ(shownWarning(), question("buy_slot_tune2", 20));
  agree();
  // A pos2 of -1 says that no opener from the bag is used and one is bought for the 20 asked.
  EXPECT_EQ(lastRequest("equ.slot1"), (sfs::Object{{"pos", -4}, {"pos2", -1}}));
  press("btn_gem2");
  agree();
  EXPECT_EQ(lastRequest("equ.slot1"), (sfs::Object{{"pos", -4}, {"pos2", 37}}));
}

TEST_F(ForgeGems, WithoutFusionArmourHasOnlyTheMiddleRow) {
  // Switched off before the forge opens, since it decides which layout is loaded.
  model().systemBuff.openGemFuse = false;
  openGemsWith(R"({"@": "armour", "id": 135, "type": 3, "gem1": "@setGem"})");
  EXPECT_EQ(shown<ForgeNewLayer>()->layoutName(), "forge_new.map");
  EXPECT_FALSE(isShown("icon_gem0") || isShown("icon_gem2"));
  press("btn_gem1");
  EXPECT_EQ(shownWarning(), question("remove_gem", 2000));
  agree();
  EXPECT_EQ(lastRequest("equ.remove1"), (sfs::Object{{"pos", 0}, {"slot", 1}}));
}

TEST_F(ForgeGems, EachSlotOfArmourTakesItsOwnColoursUpToThePiecesLevel) {
  openGemsWith(R"({"@": "armour", "id": 135, "type": 3, "gem1": {"id": 1}, "gem2": {"id": 1}}, {"@": "gem", "pos": 1},
                  {"@": "gem", "id": 10017, "pos": 2}, {"@": "gem", "uplv": 6, "pos": 3})");
  // Row 2 takes fused gems and row 1 common ones. The three drops fail in turn on a common gem in
  // row 2, a fused one in row 1, and a common one whose level is too high for the piece.
  carry("bag_2", "icon_gem2");
  EXPECT_EQ(shownBanner(), word("forgeWord.plist", "forge_choose_fuse"));
  clearPrompts();
  carry("bag_3", "icon_gem1");
  EXPECT_EQ(shownBanner(), word("forgeWord.plist", "forge_choose_comom"));
  carry("bag_4", "icon_gem1");
  EXPECT_EQ(shownWarning(), warning("embed_wrong_level2"));
  clearPrompts();
  EXPECT_FALSE(socketShowsSomething(1) || socketShowsSomething(2));

  pressAndWait("icon_gem2");
  EXPECT_THAT(offeredCounts(), ElementsAre("X1"));
  takeOffer(0);
  press("btn_gem2");
  EXPECT_EQ(lastRequest("equ.embed1"), (sfs::Object{{"slot", 2}, {"equpos", 0}, {"gempos", 2}}));
}

TEST_F(ForgeGems, TheDialogOffersOnlyGemsThatAreFreeAndFit) {
  openGemsWith(fmt::format(R"({}, {{"@": "gem", "uplv": 3, "pos": 1}}, {{"@": "gem", "uplv": 99, "pos": 2}},
                              {{"#": 2, "each": {{"@": "gem", "id": 10016, "pos": "$3 + i"}}}})",
                           openWeapon));
  // The generated gems lie at pos 3 and 4, and the one from pos 4 is now waiting in row 0. That
  // leaves two offers for row 1: the gem of level 99 and the one at pos 3.
  carry("bag_5", "icon_gem0");
  pressAndWait("btn_sel_gem1");
  EXPECT_THAT(offeredCounts(), ElementsAre("X1", "X1"));
  takeOffer(0);
  EXPECT_EQ(shownWarning(), warning("embed_wrong_level2"));
  // A refused offer leaves the dialog open, so the next can be taken straight away; a fitting one
  // closes it.
  dismiss();
  takeOffer(1);
  EXPECT_FALSE(shown<ForgeChooseGemLayer>());
  press("btn_gem1");
  EXPECT_EQ(lastRequest("equ.embed1"), (sfs::Object{{"slot", 2}, {"equpos", 0}, {"gempos", 3}}));
}

TEST_F(ForgeGems, OneGemWaitsInOneSlotAndIsNotEmbeddedOnceItIsGone) {
  openGemsWith(fmt::format(R"({}, {{"@": "gem", "pos": 1}})", openWeapon));
  pressAndWait("btn_sel_gem0");
  takeOffer(0);
  // The bag holds a single gem, so placing it in another row empties the row it waited in, in both
  // directions.
  carry("bag_2", "icon_gem1");
  EXPECT_FALSE(socketShowsSomething(0));
  carry("bag_2", "icon_gem0");
  EXPECT_FALSE(socketShowsSomething(1));

  // Another gem now lies at pos 1. The choice must lapse, or the request would embed a gem the
  // player did not pick.
  setBag(fmt::format(R"({}, {{"@": "gem", "id": 10016, "pos": 1}})", openWeapon));
  press("btn_gem0");
  EXPECT_EQ(sent("equ.embed1"), 0);
}

TEST_F(ForgeGems, QuickSynthesisShowsItsPricesUntilToldNotToAsk) {
  open(LayerId::Forge);
  receive("equ.enterforge", R"({"params": {"craftpr": 100, "craftaddpr": 50}, "info": {"crcount": 2},
                                "price": {"bgem": 50, "dis": 29}})");
  press("btn_2");
  press(weaponSlot);
  pressAndWait("btn_gem_quick_syn0");
  EXPECT_EQ(textOf("ForgeGemQuickSynConfirmLayer/lab_price0"), "28");  // 100 * 0.29 falls short of 29 in doubles
  // The part that grows with use is 100 + 2 * 50 = 200, and with the 28 above it makes 228.
  EXPECT_EQ(textOf("ForgeGemQuickSynConfirmLayer/lab_price2"), "228");
  press("btn_confirm");
  EXPECT_EQ(lastRequest("equ.craftgem"), (sfs::Object{{"pos", -1}, {"slot", 1}}));

  pressAndWait("btn_gem_quick_syn0");
  press("btn_keep");
  press("btn_confirm");
  pressAndWait("btn_gem_quick_syn0");
  EXPECT_FALSE(shown<ForgeGemQuickSynConfirmLayer>());
  // One request came from the first confirmation, one from the confirmation with btn_keep pressed,
  // and one from the last press, which asked nothing.
  EXPECT_EQ(sent("equ.craftgem"), 3);
}

}  // namespace
