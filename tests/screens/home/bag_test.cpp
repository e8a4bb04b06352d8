/*
 * Drives the bag screen as a player would, by presses, drops and pushed server answers, and checks
 * two outcomes: the request that goes out and what the cells, slots and labels then show. The
 * fixture's constructor opens the bag, so a test starts on the first page with the opening
 * requests already counted by sent and lastRequest. Cells are numbered from 1 in node names but
 * from 0 in requests, and worn slots travel as negative positions: bag_9 is pos 8 and btn_equIcon4
 * is bpos -4. Tests that change a variable or flag read on opening call reopen afterwards. The
 * picture tests look at the loader and the texture cache instead of at requests.
 */
#include <array>

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial.h"
#include "core/config/equipment.h"
#include "core/constants/resources.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/render/texture_cache.h"
#include "screens/home/bag/bag_layer.h"
#include "tests/screens/home/item_screen_fixture.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/figures.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/gold_layer.h"

namespace {

using sfs::Object;

// The veteran's first page: 1 a sword, 2 and 10 whetstones, 3 a plain coat, 4 a pet, 5 a chest, 6 a gem, 9 a cloak,
// 11 an upgraded coat, 12 a box that asks first; 14 to 16 are empty.
class Bag : public ItemScreenTest {
 protected:
  Bag() { open(LayerId::Bag); }

  // Closes the bag through its own button and opens a second one, so the new layer is built from
  // the variables, flags and server state as they are now.
  void reopen() {
    press("BagLayer/btn_close");
    open(LayerId::Bag);
  }
  void reopenOver(Node& father) {
    press("BagLayer/btn_close");
    openOver(father, LayerId::Bag);
  }
};

// What the worn slots show, the icons with their frames, covers and tags and the empty slots' shadows, and the purse,
// was read by the loader in the frame that opened the screen, in the bag as in the forge.
TEST_F(Bag, TheLoaderReadsAheadEveryPictureOfTheWornSetAndThePurse) {
  // The bag comes first because the constructor has already opened it. For the forge, the bag is
  // closed beforehand so that slot names are looked up in the forge alone.
  for (const LayerId id : {LayerId::Bag, LayerId::Forge}) {
    SCOPED_TRACE(static_cast<int>(id));
    if (id == LayerId::Forge) {
      press("BagLayer/btn_close");
      open(LayerId::Forge);
    }
    std::vector<Node*> parts{shown<GoldLayer>()};
    for (const char* slot : {"btn_equIcon1", "btn_equIcon2", "btn_equIcon3", "btn_equIcon4", "btn_equIcon5",
                             "btn_equIcon6", "btn_equIcon7", "btn_equIcon8", "btn_petIcon", "btn_coatIcon"}) {
      for (Node* child : nodeNamed(slot)->children()) parts.push_back(child);
    }
    const PicturesReadAhead pictures = picturesReadAhead(id, parts);
    // Without a lower bound the next check would pass on a screen that shows no pictures at all.
    EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(10u)));
    EXPECT_THAT(pictures.unread, testing::IsEmpty());
  }
}

// The bag opens on the first page of what the player held then, which its loader read ahead too.
TEST_F(Bag, TheLoaderReadsAheadTheIconsOfTheFirstPage) {
  std::vector<Node*> parts;
  for (int cell = 1; cell <= 16; ++cell) {
    for (Node* child : nodeNamed(fmt::format("bag_{}", cell))->children()) parts.push_back(child);
  }
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Bag, parts);
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(5u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// A page that only its answer names, with an icon that nothing has read, has it read by a decoder thread and drawn once
// it is in, rather than read in the frame that the answer comes in.
TEST_F(Bag, APageOfIconsNeverReadIsDrawnOnceADecoderThreadHasReadThem) {
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();
  const std::string sword = Utility::findResource(folder::language, "others/equipIcon/equ_icon_713.png");
  // The icon must still be unread at this point, or the later checks would prove nothing. The same
  // query turning false shows that the picture has come in.
  ASSERT_TRUE(engine::textureCache().readsInPlace(sword));
  receive("equ.bag", R"({"start": 0, "end": 15, "list": [{"@": "sword", "id": 713, "pos": 0}]})");
  frames(2);
  EXPECT_TRUE(holdsIcon("bag_1"));
  EXPECT_FALSE(engine::textureCache().readsInPlace(sword));
  // An unchanged count rules out a read in the frame of the answer, which would also have put the
  // icon in its cell.
  EXPECT_EQ(engine::textureCache().filesReadInPlace(), readBefore);
}

TEST_F(Bag, OpensOnTheFirstPageAndHidesItsFatherUntilItCloses) {
  EXPECT_EQ(lastRequest("equ.bag"), (Object{{"page", 1}}));
  EXPECT_EQ(lastRequest("equ.enter"), (Object{{"type", 2}}));
  EXPECT_EQ(textOf("label_pagenum"), "1/5");
  EXPECT_TRUE(holdsIcon("bag_1"));
  EXPECT_TRUE(holdsIcon("btn_equIcon1"));

  // The second opening is given a father node to cover, which the constructor's opening did not
  // name here.
  Node* father = show(make<Node>());
  reopenOver(*father);
  EXPECT_FALSE(father->visible());
  press("btn_close");
  EXPECT_TRUE(father->visible());
  EXPECT_EQ(shown<BagLayer>(), nullptr);
}

// The worn set's icons and the hero are made in the frame after the bag's building, which shows only once they are in.
TEST_F(Bag, TheWornSetAndTheHeroComeInTheFrameAfterTheBuildingAndTheBagShowsWhole) {
  const std::array<std::string_view, 10> slots{"btn_equIcon1", "btn_equIcon2", "btn_equIcon3", "btn_equIcon4",
                                               "btn_equIcon5", "btn_equIcon6", "btn_equIcon7", "btn_equIcon8",
                                               "btn_petIcon",  "btn_coatIcon"};
  press("BagLayer/btn_close");
  server.hold("equ.enter");  // whose answer would draw them too
  // The popup is followed frame by frame up to the one in which the layer exists. Settling here
  // would skip the half-built state that the next checks are about.
  openPopup(LayerId::Bag);
  // Its loader reads its pictures ahead, of which a frame takes in a share.
  BagLayer* bag = framesUntilBuilt<BagLayer>(60);
  ASSERT_TRUE(bag);
  EXPECT_FALSE(bag->visibleInTree());
  for (const std::string_view slot : slots) EXPECT_EQ(bag->node(slot)->childCount(), 0) << slot;
  EXPECT_FALSE(bag->node("area_role")->childByTag(FigurePlace::usualTag));

  settle();
  // The same layer must have become visible, not a second one built in its place.
  ASSERT_EQ(shown<BagLayer>(), bag);
  int worn = 0;
  for (int type = 0; type < static_cast<int>(slots.size()); ++type) {
    // The index in slots doubles as the type given to position::worn, so the order of that array
    // matters: index 8 is the pet and 9 the coat. The 0 picks the first set.
    const bool wears = client().bag.getItemByPos(position::worn(0, type)) != nullptr;
    worn += wears;
    EXPECT_EQ(holdsIcon(slots[type]), wears) << slots[type];
    EXPECT_GT(nodeNamed(slots[type])->childCount(), 0) << slots[type] << ": an empty slot shows its shadow";
  }
  // Guards the loop above, which would also hold for a hero who wears nothing.
  EXPECT_GE(worn, 5);
  EXPECT_TRUE(nodeNamed("area_role")->childByTag(FigurePlace::usualTag));
  server.release("equ.enter");
}

TEST_F(Bag, ADropSendsWhatItsTargetMeansAndOpensNothing) {
  struct Case {
    const char *from, *to, *command;
    Object request;
  };
  // The cases run in turn on one bag, and each changes it, so their order counts. The cloak goes
  // first, and the two items taken off land in cells 15 and 16, which start empty.
  const std::vector<Case> cases{
      {"bag_9", "btn_equIcon2", "equ.equip", {{"pos", 8}, {"idx", 0}}},
      {"bag_1", "area_role", "equ.equip", {{"pos", 0}, {"idx", 0}}},
      {"bag_4", "btn_coatIcon", "equ.equip", {{"pos", 3}, {"idx", 0}}},
      {"btn_equIcon4", "bag_16", "equ.unequip1", {{"bpos", -4}, {"pos", 15}}},
      {"btn_petIcon", "bag_15", "equ.unequip1", {{"bpos", -9}, {"pos", 14}}},
      {"bag_2", "bag_10", "item.merge", {{"pos1", 1}, {"pos2", 9}}},
      {"bag_5", "bag_6", "equ.exc", {{"pos1", 4}, {"pos2", 5}}},
  };
  for (const Case& each : cases) {
    carry(each.from, each.to);
    EXPECT_EQ(lastRequest(each.command), each.request) << each.from;
    EXPECT_EQ(shown<Details>(), nullptr) << each.from;
  }
  // The cloak was dropped on btn_equIcon2 but shows in btn_equIcon7: the kind of item decides the
  // slot, not the spot it was dropped on.
  EXPECT_TRUE(holdsIcon("btn_equIcon7"));
  EXPECT_FALSE(holdsIcon("bag_9"));
  EXPECT_FALSE(holdsIcon("btn_equIcon4"));
  EXPECT_EQ(textOf("bag_10"), "25");

  reopen();  // the server has kept up
  EXPECT_FALSE(holdsIcon("bag_2"));
  EXPECT_TRUE(holdsIcon("bag_16"));
}

TEST_F(Bag, ADropThatMeansNothingPutsTheIconBack) {
  // A worn item does not move to a slot of another kind, and the worn coat cannot be dragged off
  // into an empty cell, though the pet can.
  carry("btn_equIcon1", "btn_equIcon2");
  carry("btn_coatIcon", "bag_16");
  carry("bag_1", "btn_refresh");
  // Counts are not negative, so a sum of 0 means that none of the four was sent. equ.sort1 is
  // among them because a press on btn_refresh sends it, and a drop there must not pass for a
  // press.
  EXPECT_EQ(sent("equ.equip") + sent("equ.unequip1") + sent("equ.exc") + sent("equ.sort1"), 0);
  EXPECT_TRUE(holdsIcon("btn_equIcon1"));
  EXPECT_TRUE(holdsIcon("bag_1"));
  EXPECT_EQ(shown<Details>(), nullptr);
}

TEST_F(Bag, AnItemThatIsReplacedMeanwhileIsNeitherDroppedNorThrownAway) {
  const auto centreOf = [](std::string_view name) { return nodeNamed(name)->worldBox().centre(); };
  // The drag is made in steps, not with carry, because the answer has to arrive between the press
  // and the release. The cell looks empty while its item is held.
  driver.press(centreOf("bag_1"));
  EXPECT_FALSE(holdsIcon("bag_1"));
  driver.moveTo(centreOf("bag_16"));
  // A box takes the sword's place at pos 0 during the drag. Sending the exchange now would move an
  // item that the player never picked up.
  receive("equ.bag", R"({"start": 0, "end": 0, "list": [{"@": "box", "pos": 0}]})");
  driver.release();
  settle();
  EXPECT_EQ(sent("equ.exc"), 0);

  press("bag_2");
  press("left");
  // The same rule holds for an open question: the whetstone at pos 1 becomes a pet before the
  // player agrees, so agreeing must not sell the pet.
  receive("equ.bag", R"({"start": 1, "end": 1, "list": [{"@": "pet", "pos": 1}]})");
  agree();
  EXPECT_EQ(sent("item.sell"), 0);
}

TEST_F(Bag, AnAmuletTakenApartWhileItIsCarriedIsNotPutOn) {
  press("btn_amu");
  const auto centreOf = [](std::string_view name) { return nodeNamed(name)->worldBox().centre(); };
  driver.press(centreOf("bag_2"));
  driver.moveTo(centreOf("btn_amuicon"));
  // Takes away the amulet at pos 1, the one being carried from bag_2, so the release has nothing
  // left to put on.
  receive("amu.disen", R"({"pos": 1, "num": 12, "bag": []})");
  driver.release();
  settle();
  EXPECT_EQ(sent("amu.equip"), 0);
}

TEST_F(Bag, TheButtonsOfTheDetailsDependOnTheKindOfItem) {
  struct Case {
    const char *cell, *button;
    std::string question;
    const char* command;
    Object request;
  };
  const auto asks = [](std::string_view key, int number = 0) { return word("confirmWord.plist", key, number); };
  // An empty question means that the button sends its request at once; otherwise the request is
  // looked for after agreeing. In the last case pos is -1, since a button, unlike a drop, names no
  // cell to put the item in.
  const std::vector<Case> cases{
      {"bag_9", "left", "", "equ.equip", {{"pos", 8}, {"idx", 0}}},
      {"bag_1", "centre", "", "equ.sell", {{"pos", 0}}},
      {"bag_2", "left", asks("confirm_drop"), "item.sell", {{"pos", 1}}},
      {"bag_3", "centre", asks("confirm_drop"), "item.sell", {{"pos", 2}}},
      {"bag_4", "right", asks("confirm_showitem", g_equ_iPriceShowItem), "sys.showitem", {{"pos", 3}}},
      {"bag_5", "left", "", "item.use", {{"pos", 4}, {"page", 1}}},
      {"bag_12", "left", asks("box_warning2"), "item.use", {{"pos", 11}, {"page", 1}}},
      {"btn_equIcon2", "left", "", "equ.unequip1", {{"bpos", -2}, {"pos", -1}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.cell);
    press(each.cell);
    press(each.button);
    EXPECT_EQ(shownWarning(), each.question);
    if (!each.question.empty()) agree();
    EXPECT_EQ(lastRequest(each.command), each.request);
    EXPECT_EQ(shown<Details>(), nullptr);
    // Leftover prompts would be read as the next case's question.
    clearPrompts();
  }
}

TEST_F(Bag, PagesWrapOverTheLockedOneWhichIsForSale) {
  // Going up from page 1 wraps to page 5, the locked one.
  press("btn_pageup");
  EXPECT_EQ(textOf("label_pagenum"), "5/5");
  EXPECT_EQ(lastRequest("equ.bag"), (Object{{"page", 5}}));
  press("flag_bag_lock");
  // The price works out at 250. Buying turns 5/5 into 5/6: the page in view opens and another is
  // counted behind it.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "buybag", 50 + 4 * 50));
  agree();
  EXPECT_EQ(textOf("label_pagenum"), "5/6");
  EXPECT_FALSE(isShown("flag_bag_lock"));

  carry("btn_equIcon1", "bag_2");
  // Positions run on over the pages, 16 cells to each: cell 2 of page 5 is 4 * 16 + 1 = 65.
  EXPECT_EQ(lastRequest("equ.unequip1"), (Object{{"bpos", -1}, {"pos", 65}}));
  press("btn_refresh");
  EXPECT_EQ(lastRequest("equ.sort1"), (Object{{"page", 5}}));
  EXPECT_FALSE(holdsIcon("bag_2"));
  // From page 5 the first press leads to 6 and the second wraps to 1.
  press("btn_pagedown");
  press("btn_pagedown");
  EXPECT_EQ(textOf("label_pagenum"), "1/6");
}

TEST_F(Bag, ArrangingShowsASecondOpenPage) {
  press("btn_order");
  EXPECT_EQ(lastRequest("equ.bag"), (Object{{"page", 0}}));
  // The second page counts 4 where label_pagenum counts 5, since the locked page is no place to
  // arrange items in.
  EXPECT_EQ(textOf("label_pagenum2"), "2/4");
  carry("bag_1", "bag2_5");
  // Cell 5 of the second page is 16 + 4 = 20.
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 0}, {"pos2", 20}}));
  press("btn_finishorder");

  // With one open page there is no second to show, so the label falls back to 1/1.
  setVariables({{"bagpage", 1}});
  press("btn_order");
  EXPECT_EQ(textOf("label_pagenum2"), "1/1");
}

TEST_F(Bag, TheBenchTakesThreeOfAKindAndOnlyTheMainOneUpgraded) {
  press("btn_synthesis");
  EXPECT_EQ(textOf("flag_costgold"), "2000");
  // Tries a drop that the bench turns down and expects the banner under key, then clears it so
  // that the next refusal is read on its own.
  const auto objects = [this](const char* from, const char* to, std::string_view key) {
    carry(from, to);
    EXPECT_EQ(shownBanner(), word("warningWord.plist", key)) << from;
    clearPrompts();
  };
  objects("bag_1", "btn_synmain", "syn_1");
  objects("bag_11", "btn_syn1", "syn_2");
  // The upgraded coat refused in a side place is accepted in the main one. It has to lie there
  // before the next drop, whose plain coat is then refused as a different kind.
  carry("bag_11", "btn_synmain");
  objects("bag_3", "btn_syn2", "syn_0");
  EXPECT_EQ(sent("equ.exc"), 1);
  // The main place of the bench has a position of its own, 1021, so putting an item on it is an
  // ordinary exchange with cell 11, which is pos 10.
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 10}, {"pos2", 1021}}));
  EXPECT_TRUE(holdsIcon("btn_synmain"));

  carry("btn_synmain", "bag_16");
  EXPECT_EQ(lastRequest("equ.exc"), (Object{{"pos1", 1021}, {"pos2", 15}}));
}

TEST_F(Bag, AnotherSetIsShownDressedAndPutToUse) {
  // Looked up anew on each call, because changing the set may remove or replace the figure.
  const auto figure = [] { return nodeNamed("area_role")->childByTag(FigurePlace::usualTag); };
  // This set has no coat, so there is no figure to draw and the set cannot be put to use.
  press("btn_equ2");
  EXPECT_EQ(figure(), nullptr);
  press("btn_use");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_coat"));
  dismiss();

  press("btn_equ1");
  EXPECT_EQ(nodeNamed("area_role")->childCount(), 1);
  // The drop that sends idx 0 while the first set is shown now sends idx 1: items go to the set in
  // view, even before it is in use.
  carry("bag_9", "area_role");
  EXPECT_EQ(lastRequest("equ.equip"), (Object{{"pos", 8}, {"idx", 1}}));
  press("btn_use");
  EXPECT_EQ(lastRequest("equ.change"), (Object{{"idx", 1}}));
  press("btn_att");
  EXPECT_EQ(textOf("flag_weapon"), "Staff");
  EXPECT_EQ(textOf("flag_attack"), "1680-2150");
}

TEST_F(Bag, ReputationOpensTheSets) {
  // At 59999 the press on btn_equ2 changes nothing; at 29999 btn_equ1 is not even shown. The bag
  // is reopened after each change to be built with the new value.
  setVariables({{"repu", 59999}});
  reopen();
  press("btn_equ2");
  EXPECT_TRUE(holdsIcon("btn_equIcon2")) << "the first set is still shown";
  setVariables({{"repu", 29999}});
  reopen();
  EXPECT_FALSE(isShown("btn_equ1"));
}

TEST_F(Bag, AClickOnTheHeroFoldsTheSlotsAwayButADropOnThemDoesNot) {
  // The node is kept across the whole test, which is possible because the bag is not reopened in
  // it. Its scale tells folded (0) from unfolded (1), and each wait lets the movement end.
  const Node* ring = nodeNamed("layer_euqip_body");
  carry("bag_9", "area_role");
  wait(1);
  EXPECT_EQ(ring->scaleX(), 1);
  const Point hero = *Target("area_role").resolve();
  // The pointer ends 6 units from where it began, a short way that could be taken for a click if
  // the slow movement between were ignored.
  driver.press(hero);
  driver.moveTo(hero + Point{0, 6}, 1);
  driver.release();
  wait(1);
  EXPECT_EQ(ring->scaleX(), 1) << "a slow drag from the hero is no click";
  tap("area_role");
  wait(1);
  EXPECT_EQ(ring->scaleX(), 0);
  tap("area_role");
  wait(1);
  EXPECT_EQ(ring->scaleX(), 1);
}

TEST_F(Bag, InTheTutorialOnlyTheFirstItemCanBeDraggedOntoTheHero) {
  // The flags are set before reopening so that the new bag opens in tutorial mode. It then sends
  // no equ.enter, and the count stays at 1.
  model().tutorial.teachStatus = 0;
  model().tutorial.isTeaching = true;
  model().systemBuff.arch = false;
  reopen();
  EXPECT_EQ(sent("equ.enter"), 1) << "that of the first opening";
  for (const char* target : {"bag_1", "btn_equIcon1", "btn_close", "btn_pagedown"}) press(target);
  carry("bag_9", "area_role");
  EXPECT_EQ(shown<Details>(), nullptr);
  EXPECT_EQ(textOf("label_pagenum"), "1/5");

  carry("bag_1", "area_role");
  // A count of exactly 1 also shows that the drag from bag_9 sent nothing.
  EXPECT_EQ(sent("equ.equip"), 1);
  EXPECT_EQ(lastRequest("equ.equip"), (Object{{"pos", 0}, {"idx", 0}}));
}

TEST_F(Bag, ARefreshDrawsTheTabThatIsShown) {
  // An amulet list arrives while equipment is in view. Drawing it would put a glyph in bag_16 and
  // clear the box from bag_12.
  receive("amu.getbag1", R"({"list": [{"@": "glyph", "pos": 15}]})");
  receive("amu.getequ");
  EXPECT_TRUE(holdsIcon("bag_12"));
  EXPECT_FALSE(holdsIcon("bag_16"));

  press("btn_bag2");
  EXPECT_EQ(lastRequest("amu.getbag"), (Object{{"page", 1}}));
  // The reverse case: an answer about the equipment bag must leave the amulets in view.
  receive("equ.buybag", "{}");
  EXPECT_TRUE(holdsIcon("bag_6"));
  EXPECT_FALSE(holdsIcon("bag_12"));
}

TEST_F(Bag, AmuletsAreDraggedOnAndOffButNotAbout) {
  press("btn_amu");
  // Unlike equipment, an amulet cannot change cells within its bag.
  carry("bag_1", "bag_16");
  EXPECT_EQ(sent("amu.unequip") + sent("equ.exc"), 0);
  carry("btn_amuicon", "bag_16");
  EXPECT_EQ(lastRequest("amu.unequip"), (Object{{"pos", 15}, {"idx", 0}}));
  EXPECT_FALSE(holdsIcon("btn_amuicon"));

  press("btn_equ_amu2");
  // The set behind btn_equ_amu2 has no coat, so it takes no amulet; the one behind btn_equ_amu1
  // does, under idx 1.
  carry("bag_2", "btn_amuicon");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "no_coat"));
  press("btn_equ_amu1");
  carry("bag_2", "btn_amuicon");
  EXPECT_EQ(lastRequest("amu.equip"), (Object{{"pos", 1}, {"idx", 1}}));

  press("btn_amuicon");
  press("left");
  // Taken off by a button, the amulet has no target cell and pos is -1; the drag above named cell
  // 16 as pos 15.
  EXPECT_EQ(lastRequest("amu.unequip"), (Object{{"pos", -1}, {"idx", 1}}));
  press("bag_3");
  press("resolve");
  agree();
  EXPECT_EQ(lastRequest("amu.disen"), (Object{{"pos", 2}}));
  EXPECT_FALSE(holdsIcon("bag_3"));
}

// The worn amulet's first hole is filled, its second empty, and the others are locked.
TEST_F(Bag, GlyphsGoIntoEmptyHolesOnly) {
  press("btn_bag3");
  // Hole 1 is taken and hole 3 still locked, so neither drop may send anything.
  carry("bag_2", "icon_bg_glyph1");
  carry("bag_2", "icon_bg_glyph3");
  EXPECT_EQ(sent("amu.embed"), 0);

  press("btn_glyph3");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "open_amuletSlot", 50));
  agree();
  // Here pos -1 stands for the worn amulet, and holes are counted from 1, while the glyph's pos1
  // below is counted from 0.
  EXPECT_EQ(lastRequest("amu.slot"), (Object{{"pos", -1}, {"pos2", 3}}));
  carry("bag_2", "icon_bg_glyph3");
  EXPECT_EQ(lastRequest("amu.embed"), (Object{{"idx", 0}, {"pos1", 1}, {"pos2", 3}}));
  EXPECT_TRUE(holdsIcon("icon_bg_glyph3"));
  EXPECT_FALSE(holdsIcon("bag_2"));

  press("btn_glyph1");
  EXPECT_EQ(lastRequest("amu.unembed"), (Object{{"idx", 0}, {"pos1", -1}, {"pos2", 1}}));
  EXPECT_EQ(textOf("ttf_glyph1"), word("btnWord.plist", "btn_embed"));

  press("btn_pageup");
  press("flag_bag_lock");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "buybag", 100));
  agree();
  EXPECT_EQ(sent("amu.buyglyphsbag"), 1);
}

}  // namespace
