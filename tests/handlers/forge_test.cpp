/*
 * Checks how forge replies change the bag, the worn pieces and the forge's prices. Cells from 0 up
 * are bag cells, and negative positions are worn places. Each test begins with the same stocked
 * bag and then applies replies in turn, so that what one uses up is missing for the next. The
 * lists of events are compared in full and in order, which also catches a redraw that comes twice.
 */
#include "client/forge/forge.h"

#include "tests/support/game/with_items.h"

namespace {

class ForgeReplies : public WithItems {};

TEST_F(ForgeReplies, EnteringReplacesTheWholeBagAndEveryPrice) {
  // Without a list the bag is left alone, so the sword is still in cell 0. The two prices sent
  // here serve as old values for the second reply.
  receive("equ.enterforge", R"({"price": {"slot5": 100, "pgem": 16}})");
  EXPECT_EQ(idAt(0), sword);

  EXPECT_EQ(
      eventsOf("equ.enterforge",
               R"({"list": [{"id": 2001, "pos": 30}], "info": {}, "price": {"cry": 10, "ygem": 8, "slot3": 40}})"),
      (Events{"refresh_bag", "refresh_status", "homeinfo"}));
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{30, 2001}}));
  const ForgeInfo& prices = client().forge.forgeInfo;
  // Slots count from 1 in the reply and from 0 in the vector, so slot3 fills index 2. The earlier
  // slot5 price of 100 is back to 0, and so is the purple gem's 16, since every price not sent is
  // reset.
  EXPECT_THAT(prices.slotPrices, testing::ElementsAre(0, 0, 40, 0, 0));
  EXPECT_EQ(prices.crystalPrice, 10);
  EXPECT_EQ(prices.yellowGemPrice, 8);
  EXPECT_EQ(prices.purpleGemPrice, 0);
}

TEST_F(ForgeReplies, AFailureUsesUpTheMaterialAndKeepsThePiece) {
  // The reply includes a piece with the id 2001 for cell 0, but a failure must not store it: the
  // sword is still there at the end of the test.
  EXPECT_EQ(eventsOf("equ.reinforce1", R"({"suc": false, "equ": {"id": 2001, "pos": 0}, "tuneid": 10001})"),
            (Events{"refresh_bag", "reinforce_fail"}));
  EXPECT_EQ(countAt(1), 4);

  EXPECT_EQ(eventsOf("equ.engrave1", R"({"suc": false, "equ": {"id": 2001, "pos": 0}, "count": 2})"),
            (Events{"refresh_bagext", "refresh_bag", "refresh_forge"}));
  EXPECT_EQ(shownBanner(), info("engrave_fail"));
  EXPECT_EQ(countAt(4), 3);

  // This command reports its outcome in "success", where reinforcing and engraving use "suc".
  EXPECT_EQ(eventsOf("equ.craftgem", R"({"success": false, "equ": {"id": 2001, "pos": 0}, "info": {}})"),
            (Events{"homeinfo", "refresh_bagext"}));
  EXPECT_EQ(shownBanner(), info("craft_fail"));
  EXPECT_EQ(idAt(0), sword);
}

TEST_F(ForgeReplies, CrystalsAreTakenStackByStackUntilNoneIsLeft) {
  receive("equ.bag", R"({"start": 6, "end": 6, "list": [{"id": 10031, "pos": 6, "curnum": 4}]})");
  // Cell 4 holds 5 crystals and cell 6 has 4. Taking 6 empties the first and takes one from the
  // second, which leaves 3.
  receive("equ.engrave1", R"({"count": 6})");
  EXPECT_EQ(idAt(4), 0);
  EXPECT_EQ(countAt(6), 3);
  // The largest int asks for far more than is left. The taking must stop once no crystal remains,
  // without looping on or going below zero.
  receive("equ.engrave1", R"({"count": 2147483647})");
  EXPECT_EQ(idAt(6), 0);
}

TEST_F(ForgeReplies, ASuccessReplacesTheWornPiece) {
  // One row for each command: the notice expected in the banner, empty for none, and the events in
  // their exact order.
  struct Work {
    const char* command;
    std::string_view notice;
    Events events;
  };
  const std::vector<Work> table{
      {"equ.reinforce1", "", {"refresh_status", "refresh_bag", "reinforce_succeed"}},
      {"equ.reset1", "", {"refresh_status", "refresh_bag", "reset_succeed"}},
      {"equ.engrave1", "engrave_suc", {"refresh_bagext", "refresh_bag", "refresh_forge", "engrave_succeed"}},
      {"equ.clear1", "clear_ok", {"refresh_bagext", "refresh_forge", "engrave_succeed"}},
      {"equ.slot1", "slot_ok", {"refresh_bagext", "refresh_forge", "refresh_bag", "gem_succeed"}},
      {"equ.embed1", "embed_ok", {"refresh_bagext", "refresh_forge", "refresh_bag", "gem_succeed"}},
      {"equ.remove1", "remove_ok", {"refresh_bag", "refresh_bagext", "refresh_forge", "gem_succeed"}},
      {"equ.craftgem", "", {"refresh_status", "refresh_forge", "homeinfo", "refresh_bagext", "gem_succeed"}}};
  int pieceId = 2000;
  for (const Work& work : table) {
    SCOPED_TRACE(work.command);
    // One reply serves all rows, so it carries both "suc" and "success" as well as fields that
    // just some commands read. The id rises with every row, so finding it at -1 proves that this
    // very row replaced the piece.
    const std::string reply =
        R"({"suc": true, "success": true, "info": {}, "pos2": 1, "gempos": 4, "gem": {"id": 10014, "pos": 9},
                                  "equ": {"pos": -1, "id": )" +
        std::to_string(++pieceId) + "}}";
    EXPECT_EQ(eventsOf(work.command, reply), work.events);
    EXPECT_EQ(shownBanner(), work.notice.empty() ? "" : info(work.notice));
    EXPECT_EQ(idAt(-1), pieceId);
  }
  // The rows together have emptied cells 1 and 4, the ones named by pos2 and gempos, and the gem
  // from the reply lies in cell 9.
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{0, sword}, {2, coat}, {3, pet}, {5, evolveStone}, {9, 10014}}));
  // A success without a piece has nothing to put in place, so no success event follows.
  EXPECT_EQ(eventsOf("equ.reinforce1", R"({"suc": true})"), Events{"refresh_bag"});
}

TEST_F(ForgeReplies, SynthesisTakesBothMaterialsWhateverItsOutcome) {
  EXPECT_EQ(
      eventsOf(
          "equ.craftnew",
          R"({"success": false, "coat": {"id": 20030, "pos": -10}, "craft3": 15, "pos0": -10, "pos1": 0, "pos2": 1})"),
      (Events{"refresh_status", "homeinfo", "refresh_bagext", "refresh_bag", "craft_fail"}));
  // The failed synthesis offered coat 20030, but the worn one keeps its id. It still advances to
  // 15, so that counter is stored whatever the outcome.
  EXPECT_EQ(idAt(-10), 20026);
  EXPECT_EQ(bag.getItemByPos(-10)->iCraft3, 15);

  // A worn piece that is both replaced and advanced is redrawn once.
  EXPECT_EQ(
      eventsOf("equ.craftnew", R"({"success": true, "coat": {"id": 20030, "pos": -10}, "craft3": 16, "pos0": -10})"),
      (Events{"refresh_status", "homeinfo", "refresh_bagext", "refresh_bag", "craft_succeed"}));
  EXPECT_EQ(bag.getItemByPos(-10)->iCraft3, 16);

  EXPECT_EQ(
      eventsOf(
          "equ.craft1",
          R"({"success": true, "coat": {"id": 20030, "pos": 2}, "pet": {"id": 30009, "pos": 3}, "pos1": 4, "pos2": 5})"),
      (Events{"homeinfo", "refresh_bagext", "refresh_bag", "craft_succeed"}));
  // The materials in cells 4 and 5 are gone now, as the sword and the stone went with the failure
  // at the start.
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{2, 20030}, {3, pet}}));

  // Cell 2 is both a material and the place of the result. The old items must be removed before
  // the new gem is stored, or it would be wiped out with them.
  EXPECT_EQ(eventsOf("equ.gemfuse", R"({"pos0": 2, "pos1": 3, "prop": {"id": 10019, "pos": 2}})"),
            (Events{"refresh_bag", "craft_succeed"}));
  EXPECT_EQ(cellsOf(bag.bagItems), (Cells{{2, 10019}}));
}

TEST_F(ForgeReplies, ConvertingChangesAnItemAndDisenchantingClearsTheBench) {
  EXPECT_EQ(eventsOf("equ.convert", R"({"pet": {"id": 30009, "pos": 3}})"), (Events{"homeinfo", "refresh_bagext"}));
  EXPECT_EQ(idAt(3), 30009);
  // Here the reply brings no item and a success of 0, which adds convert_auto between the two
  // usual events.
  EXPECT_EQ(eventsOf("equ.convert", R"({"success": 0})"), (Events{"homeinfo", "convert_auto", "refresh_bagext"}));

  // The sample of what disenchanting would give is kept until the work is done; equ.disen then
  // resets it to 0 and empties position 1030.
  receive("equ.exc", R"({"type": 0, "pos1": 0, "pos2": 1030, "disen": {"star": 5}})");
  EXPECT_EQ(client().forge.disenchantInfo.star, 5);
  EXPECT_EQ(eventsOf("equ.disen", R"({"star2": 3, "star4": 2})"), (Events{"homeinfo", "refresh_decompose"}));
  EXPECT_EQ(idAt(1030), 0);
  EXPECT_EQ(client().forge.disenchantInfo.star, 0);
}

TEST_F(ForgeReplies, Refusals) {
  // A code with its own text fires no event for these commands, except for convert, which also
  // fires fail. Codes without one fall back to error0, and for clearing, engraving, resetting and
  // removing this comes with reset_fail.
  expectRefusals({{"equ.clear1", 26, "clear_not_engrave"},
                  {"equ.clear1", 5, "error0", {"reset_fail"}},
                  {"equ.engrave1", 8, "error0", {"reset_fail"}},
                  {"equ.reset1", 8, "error0", {"reset_fail"}},
                  {"equ.remove1", 8, "use_fullbag"},
                  {"equ.remove1", 11, "error0", {"reset_fail"}},
                  {"equ.reinforce1", 8, "reinforce_full"},
                  {"equ.reinforce1", 9, "error0"},
                  {"equ.slot1", 5, "slot_wrong_tune"},
                  {"equ.embed1", 13, "embed_wrong_level"},
                  {"equ.craftgem", 13, "craft_gem_max_level"},
                  {"equ.craftnew", 13, "craft_over_level"},
                  {"equ.craft1", 7, "syn_7"},
                  {"equ.convert", 26, "convert_same", {"fail"}},
                  {"equ.setstock", 5, ""},
                  {"item.convlist", 5, ""}});
}

}  // namespace
