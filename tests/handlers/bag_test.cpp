/*
 * Checks how bag, equipment, item and skill replies move things between numbered cells. Bag cells
 * start at 0, the extension used here lies at 1021 to 1024, and worn things have negative
 * positions. Most tests compare whole cell maps, so a change to a cell that a reply did not name
 * shows up too. Replies may also reach prices, forge, player and skill data, and the tutorial
 * stage decides whether an extra event is fired.
 */
#include "client/forge/forge.h"
#include "client/player/player.h"
#include "client/skill/skill.h"
#include "client/tutorial/tutorial.h"
#include "core/config/equipment.h"
#include "core/config/growth.h"
#include "tests/support/game/with_items.h"

namespace {

class BagReplies : public WithItems {};

TEST_F(BagReplies, APageReplacesOnlyItsOwnCells) {
  // A page clears its range from start to end, both included, and then fills in what is listed.
  // Cells 0 and 5 lie outside 1 to 4 and stay; cell 2 gets 45000, and id 0 leaves cell 3 empty.
  EXPECT_EQ(eventsOf("equ.bag", R"({"start": 1, "end": 4, "list": [{"id": 45000, "pos": 2}, {"id": 0, "pos": 3}]})"),
            Events{"refresh_bag"});
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{0, sword}, {2, 45000}, {5, evolveStone}}));
  EXPECT_NE(bag.getItemByPos<EmhBox>(2), nullptr);

  // One reply with several parts. The page 5 to 15 has no list and so empties cell 5, while the
  // extension page adds cell 1024. Price, forge and tune values go to their own owners.
  EXPECT_EQ(eventsOf("equ.enter",
                     R"({"params": {"bagpr": 77}, "disen": {"star": 9, "price": 4}, "bag": {"start": 5, "end": 15},
                                     "bagext": {"start": 1021, "end": 1024, "list": [{"id": 45000, "pos": 1024}], "tune": {"cty": 8}}})"),
            (Events{"refresh_bag", "refresh_roleinfo", "refresh_bagext", "refresh_status"}));
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{0, sword}, {2, 45000}, {1024, 45000}}));
  // The same id 45000 that is read as an EmhBox in cell 2 is read as an EmhPet in this extension
  // cell.
  EXPECT_NE(bag.getItemByPos<EmhPet>(1024), nullptr);
  EXPECT_EQ(g_equ_iPriceBuyBagBase, 77);
  EXPECT_EQ(client().forge.disenchantInfo.star, 9);
  EXPECT_EQ(client().player.tuneCounts.cty, 8);
}

TEST_F(BagReplies, TheWornListHoldsNoPropsAndStaysWhenNoneIsSent) {
  // 15000 at -2 is left out as a prop and 2001 at -1 is kept. The next equ.body has no list and
  // must not empty the worn cells.
  receive("equ.body", R"({"list": [{"id": 15000, "pos": -2}, {"id": 2001, "pos": -1}]})");
  EXPECT_EQ(eventsOf("equ.body"), Events{"refresh_status"});
  EXPECT_EQ(cellsOf(bag.bodyItems), (Cells{{-1, 2001}}));
}

// Cell 0 is a real cell and holds the sword. A missing position that was read as 0 would therefore
// move, change or delete it, so each handler has to tell absent from zero.
TEST_F(BagReplies, AReplyThatNamesNoPositionLeavesTheFirstCellAlone) {
  const Cells before = cellsOf(bag.bagItems);
  for (const char* command : {"equ.bag", "equ.sell", "item.sell", "item.merge", "item.use", "equ.equip", "equ.exc",
                              "equ.clear1", "equ.embed1", "equ.remove1", "equ.craft1", "equ.gemfuse", "equ.convert",
                              "item.buyprop", "pet.feed", "pet1.upgrade", "coat.upgrade"}) {
    receive(command, R"({"success": true})");
    EXPECT_EQ(cellsOf(bag.bagItems), before) << command;
  }
  // Each of these moves names one end at most, or an item without its cell. Half a move must
  // change nothing, or an item would be lost or doubled.
  const std::map<std::string, std::string> movesToNowhere{{"equ.equip", R"({"pos": 2})"},
                                                          {"equ.unequip", R"({"id": 1002, "despos": 9})"},
                                                          {"equ.unequip1", R"({"bpos": -1})"},
                                                          {"equ.exc", R"({"type": 0, "pos1": 2})"}};
  for (const auto& [command, reply] : movesToNowhere) {
    receive(command, reply);
    EXPECT_EQ(cellsOf(bag.bagItems), before) << command;
  }
}

TEST_F(BagReplies, PuttingOnSwapsAndTakingOffFirstClearsItsCell) {
  model().tutorial.teachStatus = 5;
  // The two cells swap: the sword goes from 0 to -1 and the worn 1002 comes back into 0.
  EXPECT_EQ(eventsOf("equ.equip", R"({"pos": 0, "bpos": -1})"),
            (Events{"refresh_bag", "refresh_bagext", "refresh_status"}));
  EXPECT_EQ(idAt(-1), sword);
  EXPECT_EQ(idAt(0), 1002);

  // Stage 2 adds refresh_teach to the events, which stage 5 above did not.
  model().tutorial.teachStatus = 2;
  // Cell 0 is still taken by 1002, so that item has to move to despos 7 before the sword comes
  // back from -1. In the other order the sword would overwrite it.
  EXPECT_EQ(eventsOf("equ.unequip1", R"({"bpos": -1, "pos": 0, "despos": 7})"),
            (Events{"refresh_bagext", "refresh_bag", "refresh_status", "refresh_teach"}));
  EXPECT_EQ(idAt(0), sword);
  EXPECT_EQ(idAt(7), 1002);

  // Here the item is given by its id and put into cell 8. That cell was empty, so there is nothing
  // to move on to 9.
  receive("equ.unequip", R"({"id": 20026, "pos": 8, "despos": 9})");
  EXPECT_EQ(idAt(8), 20026);
  EXPECT_EQ(idAt(9), 0);
}

TEST_F(BagReplies, ItemsAreMovedMergedAndSold) {
  EXPECT_EQ(eventsOf("equ.exc", R"({"type": 1, "pos1": 0, "pos2": 2})"), (Events{"refresh_bag", "refresh_bagext"}));
  // The counts are taken as sent, not added up, so the cells hold exactly 2 and 99.
  receive("item.merge",
          R"({"prop1": {"id": 10001, "pos": 1, "curnum": 2}, "prop2": {"id": 10001, "pos": 4, "curnum": 99}})");
  EXPECT_EQ(countAt(1), 2);
  EXPECT_EQ(countAt(4), 99);

  // The first stack is given by its position only, which means that it is used up: cell 1 is
  // emptied and the second stack goes to 50.
  receive("item.merge", R"({"pos1": 1, "prop2": {"id": 10001, "pos": 4, "curnum": 50}})");
  receive("equ.sell", R"({"pos": 3})");
  // After the sales of cells 3 and 5, what is left is the coat and sword that changed places at
  // the start, and the merged stack in 4.
  EXPECT_EQ(eventsOf("item.sell", R"({"pos": 5, "tune": {}})"),
            (Events{"refresh_roleinfo", "refresh_bag", "refresh_bagext"}));
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{0, coat}, {2, sword}, {4, stone}}));
}

TEST_F(BagReplies, UsingAnItemOpensABoxOrFeedsTheWornPet) {
  // The page 1 to 1 without a list empties the cell of the used box, while the contents go to
  // openedBoxItems.
  EXPECT_EQ(eventsOf("item.use", R"({"start": 1, "end": 1, "open": [{"id": 90002, "num": 300}]})"),
            (Events{"refresh_bag", "refresh_roleinfo"}));
  EXPECT_EQ(idAt(1), 0);
  EXPECT_EQ(bag.openedBoxItems.size(), 1);

  // A reply without box contents clears those of the last box. The 20 is added to the energy of
  // the pet worn at -9, not stored in its place, hence 25.
  receive("item.use", R"({"peteng": 20, "changename": true})");
  EXPECT_TRUE(bag.openedBoxItems.empty());
  EXPECT_EQ(bag.getItemByPos<EmhPet>(-9)->iEnergy, 25);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "changename_ok"));
}

TEST_F(BagReplies, SkillsArriveWithTheirPrice) {
  EXPECT_EQ(eventsOf("skill.getinfo", R"({"info": {"equip": [4], "learn": [4, 7]}, "params": {"reset": 33}})"),
            (Events{"refresh_equed_skill", "refresh_skill"}));
  EXPECT_EQ(g_skill_iResetPrice, 33);

  model().tutorial.teachStatus = 2;
  // The learned skill 7 goes into the second place of the first row; unequipping later writes 0
  // there, which stands for an empty place.
  EXPECT_EQ(eventsOf("skill.equip", R"({"info": {"equip": [4, 7]}})"),
            (Events{"refresh_equed_skill", "refresh_teach"}));
  EXPECT_EQ(client().skill.equipped[0][1], 7);
  EXPECT_EQ(eventsOf("skill.unequip", R"({"info": {"equip": [4, 0]}})"), Events{"refresh_equed_skill"});
  EXPECT_EQ(client().skill.equipped[0][1], 0);
}

TEST_F(BagReplies, Refusals) {
  expectRefusals({{"equ.sort1", 11, ""},
                  {"equ.sort1", 12, "error0"},
                  {"equ.unequip", 8, "use_fullbag"},
                  {"equ.unequip", 26, "unequip_notnull"},
                  {"equ.unequip1", 11, "unequip_invalid"},
                  {"item.merge", 8, ""},
                  {"item.merge", 26, "item_merge_full"},
                  {"item.use", 26, "box_used"},
                  {"item.use", 5, "box_expired"},
                  {"item.use", 13, "box_level"},
                  {"item.use", 10, "box_not_data"},
                  {"item.use", 9, "box_not_apply"},
                  {"skill.reset", 5, "error0"}});

  // With code 11 these commands use the banner and not the warning: the wording gets the code
  // appended, and no refresh event may fire because nothing has moved.
  const std::map<std::string, std::string> notices{{"equ.exc", "error0"},
                                                   {"equ.equip", "error1"},
                                                   {"equ.unequip", "error2"},
                                                   {"equ.sell", "error3"},
                                                   {"item.sell", "error5"}};
  for (const auto& [command, wordKey] : notices) {
    EXPECT_EQ(eventsOf(command, R"({"ret": 11})"), Events{}) << command;
    EXPECT_EQ(shownBanner(), word("warningWord.plist", wordKey) + " 11") << command;
  }
}

}  // namespace
