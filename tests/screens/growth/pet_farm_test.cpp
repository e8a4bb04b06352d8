/*
 * Checks the pet farm and its feeding screen against farms built to order: farm writes the answer,
 * receive hands it over, and a press shows the price or warning that follows from it. The farm
 * screen is open from the constructor on, whereas the feeding tests bring the farm first and then
 * open the layer on a plot. Tuning values such as g_pet_iVipLevelCall and the stored teaching flag
 * are set before the press that depends on them.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "client/pet/farm.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "core/config/pet.h"
#include "core/item_names.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/growth/pet/pet_food_layer.h"
#include "screens/growth/pet/pet_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/router/route_table.h"

namespace {

using sfs::Object;

// Doubled braces are fmt's way to print one. "#" and "each" ask for that many plots from one
// pattern, by default level 4 without a rest. The sums in the tests come from params: clear is 3
// per half hour of rest, land is the energy by plot level, 60 at level 3, and a new draw of food
// costs 10, plus 5 for each earlier draw, up to 50.
std::string farm(int plots, std::string_view plot = R"({"lv": 4, "time": 0})") {
  return fmt::format(R"({{"info": {{"food": 1, "refresh": 0, "land": {{"#": {}, "each": {}}}}},
                          "params": {{"landpr": 100, "clear": 3, "energy": 50, "land": [20, 40, 60, 80],
                                      "food": [0, 25, 50, 100, 200], "refresh": 10, "refadd": 5, "refmax": 50}}}})",
                     plots, plot);
}

// The veteran's first set wears a pet of level 27, not evolved; the second an evolved one of evolution level 5, whose
// first of six evolved skills is learned. The farm has three plots, the second of which rests for 25 minutes.
class PetFarm : public ByHand {
 protected:
  PetFarm() {
    model().systemBuff.openPetEvolve = true;
    open(LayerId::Pet);
  }
  static std::string picture(std::string_view name) {
    return dynamic_cast<const Sprite*>(nodeNamed(name))->pictureName();
  }
  // A land hangs in its room under tag 100; a room without a plot has none.
  static int landsShown() {
    int shownLands = 0;
    for (int r = 0; r < PetLayer::roomCount; ++r)
      shownLands += nodeNamed(fmt::format("room{}", r))->childByTag(100) != nullptr;
    return shownLands;
  }
};

// The rooms' lands, the pet's skills and their cells, the evolved cells and the sets' buttons were read by its loader,
// whatever the farm's answer brought.
TEST_F(PetFarm, TheLoaderReadsAheadTheLandsTheSkillsAndTheCells) {
  std::vector<Node*> parts{nodeNamed("layer_switch_pet")};
  for (int r = 0; r < PetLayer::roomCount; ++r) parts.push_back(nodeNamed(fmt::format("room{}", r)));
  for (int i = 0; i < PetLayer::skillCells; ++i) parts.push_back(nodeNamed(fmt::format("pet_skill{}", i)));
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Pet, parts);
  // Makes sure that pictures were seen at all, as an empty set would have none unread.
  EXPECT_THAT(pictures.shown, testing::Contains("images/pet/pen1.png"));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(PetFarm, ARoomOffersWhatItsPlotNeeds) {
  press("room7");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_0", 300)) << "a fourth plot, whichever room";
  agree();
  EXPECT_EQ(sent("pet.buyland"), 1u);
  EXPECT_EQ(landsShown(), 4);

  struct Rest {
    int seconds;
    int units;
  };
  // A rest is charged by half hours begun: 1800 s are one unit, 1801 s two. The largest int gives
  // 1193046.47, rounded up to 1193047, where adding before dividing would overflow.
  for (const Rest rest : {Rest{1, 1}, Rest{1800, 1}, Rest{1801, 2}, Rest{2147483647, 1193047}}) {
    // A rest counts down in whole seconds of the clock, so the answer and the touch fall within one of them, however
    // many frames the screens before took.
    waitForNextSecond();
    receive("pet.getfarm", farm(3, fmt::format(R"({{"lv": 2, "time": {}}})", rest.seconds)));
    press("room1");
    EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_2", 3 * rest.units)) << rest.seconds;
    clearPrompts();
  }
  receive("pet.getfarm", farm(3, R"({"lv": 3, "time": 0})"));
  press("room2");
  ASSERT_TRUE(shown<PetFoodLayer>());
  EXPECT_EQ(textOf("lab_eng4"), "+180") << "60 and twice that for the feast";
}

TEST_F(PetFarm, NinePlotsAreUpgradedTogetherAndMorePlotsThanRoomsShowNine) {
  receive("pet.getfarm", farm(8));
  press("btn_upgrade");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "pet_upgrade"));
  clearPrompts();
  EXPECT_FALSE(isShown("btn_upgrade_bg"));

  // The plots differ in level, starting from 1, and the quote is g_pet_iPriceUpgr1, so the lowest
  // plot sets it. The nine plots of the next answer are at level 4, the top.
  receive("pet.getfarm", farm(9, R"({"lv": "$1 + i / 8 * 3", "time": 0})"));
  EXPECT_EQ(landsShown(), 9);
  press("btn_upgrade");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_1", g_pet_iPriceUpgr1));
  clearPrompts();
  receive("pet.getfarm", farm(9));
  press("btn_upgrade");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "pet_upgrade_max"));
  clearPrompts();

  // 600 s are one unit, charged at 3, so 12 plots cost 36.
  receive("pet.getfarm", farm(12, R"({"lv": 2, "time": 600})"));
  EXPECT_EQ(landsShown(), 9);
  press("btn_oneCD");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_cd_all", 36, 12)) << "the plots beyond the rooms rest too";
}

TEST_F(PetFarm, EvolvedCellsOpenByLevelAndThoseWithoutOneStayShut) {
  press("btn_pet1");
  press("icon_btn_evolve");
  receive("pet1.evorefsk", R"({"pet": {"pos": -19, "eng": 400, "evosk:bytes": [33, 0, 0, 0, 0, 0, 0, 0],
                               "evosklk:bytes": [0, 0, 0, 0, 0, 0, 0, 0]}})");
  EXPECT_FALSE(picture("pet_skill_evo_0").ends_with("bet-lock.png"));
  EXPECT_TRUE(texts(nodeNamed("pet_skill_evo_0")).empty());
  EXPECT_TRUE(picture("pet_skill_evo_1").ends_with("bet-lock.png"));
  // Cell 5 waits for level 21 and says so. Cells 6 and 7 have no skill behind them, as there are
  // six, so they are shut without naming a level.
  EXPECT_EQ(texts(nodeNamed("pet_skill_evo_5")), std::vector<std::string>{word("petWord.plist", "open", 21)});
  for (const char* unopened : {"pet_skill_evo_6", "pet_skill_evo_7"}) {
    SCOPED_TRACE(unopened);
    EXPECT_TRUE(picture(unopened).ends_with("bet-lock.png"));
    EXPECT_TRUE(texts(nodeNamed(unopened)).empty());
  }
  press("btn_grasp");
  agree();
  // 50 * 31 + 50 * 6 is 1850, above the 400 energy of the answer, so agreeing ends in a warning.
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "pet_no_energy", 50 * 31 + 50 * 6));
}

TEST_F(PetFarm, TheFirstSetWithoutAPetLeadsToTheHelpCentreOnce) {
  int answerShown = -1;
  // Takes the place of the help centre: it notes the number of the question asked for and opens
  // nothing.
  routeTable().replace(LayerId::Helper, [&answerShown](const RouteArgument& argument) {
    if (const auto* question = argument.get<FaqQuestion>()) answerShown = question->number;
    return Owned<UILayer>();
  });
  DataBase::saveTeachPet(client().session.iCurUid, false);
  press("btn_pet2");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_pet2"));
  agree();
  EXPECT_EQ(answerShown, 6);
  press("btn_pet1");
  press("btn_pet2");
  // The offer of help came with the first press; this time the warning is the plain one.
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_pet"));
}

// The help centre covers the farm, beside it: as the farm's child it would hide itself with it.
TEST_F(PetFarm, TheHelpCentreShowsInPlaceOfTheFarm) {
  DataBase::saveTeachPet(client().session.iCurUid, false);
  press("btn_pet2");
  agree();
  auto* helper = waitFor<HelperLayer>();
  ASSERT_NE(helper, nullptr);
  EXPECT_TRUE(helper->visibleInTree());
  EXPECT_EQ(shown<PetLayer>(), nullptr);
}

// Three plots of level 3; food 1 is on offer.
class PetFood : public ByHand {
 protected:
  void openOn(FeedingPlot plot) {
    // The farm comes first, since the layer is drawn from the plot it is opened on.
    receive("pet.getfarm", farm(3, R"({"lv": 3, "time": 0})"));
    open(LayerId::PetFood, plot);
  }
};

TEST_F(PetFood, TheFoodOnOfferIsDrawnAgainAtAPriceThatStopsRising) {
  g_pet_iVipLevelCall = 0;
  struct Draw {
    int paid, cards, food;
    std::string asked;
  };
  // After 3 draws the price is 10 + 3 * 5 = 25; after 9 it would be 55 and stops at 50. A card
  // takes the place of the price, and food 4, the best, leaves nothing to draw for.
  const std::vector<Draw> draws{{3, 0, 1, word("confirmWord.plist", "pet_4", 25)},
                                {9, 0, 1, word("confirmWord.plist", "pet_4", 50)},
                                {3, 1, 1, word("confirmWord.plist", "use_card", Utility::getItemName(10035))},
                                {3, 0, 4, ""}};
  for (const Draw& draw : draws) {
    SCOPED_TRACE(draw.paid);
    openOn({.plot = 0});
    model().farm.refresh = draw.paid;
    model().player.tuneCounts.pet1 = draw.cards;
    receive("pet.reffood",
            fmt::format(R"({{"info": {{"food": {}, "refresh": {}, "land": [{{"lv": 3}}]}}}})", draw.food, draw.paid));
    model().player.tuneCounts.pet1 = draw.cards;
    press("btn_refresh");
    EXPECT_EQ(shownWarning(), draw.asked);
    EXPECT_EQ(isShown("btn_call"), draw.food != 4);
    clearPrompts();
    press("PetFoodLayer/btn_close");
  }
}

TEST_F(PetFood, APlotAtTheBottomOfTheRangeOffersNoEnergy) {
  // The lowest int has no entry in land, and taking one from it would overflow; the yield shown is
  // 0.
  receive("pet.getfarm", farm(3, R"({"lv": -2147483648, "time": 0})"));
  open(LayerId::PetFood, FeedingPlot{.plot = 0});
  EXPECT_EQ(textOf("lab_eng0"), "+0");
}

TEST_F(PetFood, TheBestFoodIsOfferedToVipsOrForACard) {
  // Level 10 is above the player's, so without a card the button is hidden; one card is enough to
  // show it.
  g_pet_iVipLevelCall = 10;
  model().player.tuneCounts.pet2 = 0;
  openOn({.plot = 0});
  EXPECT_FALSE(isShown("btn_call"));
  press("PetFoodLayer/btn_close");
  model().player.tuneCounts.pet2 = 1;
  openOn({.plot = 0});
  press("btn_call");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "use_card", Utility::getItemName(10036)));
  agree();
  EXPECT_EQ(sent("pet.callfood"), 1u);
}

TEST_F(PetFood, OpenedByNumberItFeedsTheFirstSetOnThePlotCountedFromOne) {
  const auto byNumber = [](int number) { return routeTable().find(LayerId::PetFood)->fromNumber(number); };
  receive("pet.getfarm", farm(3, R"({"lv": 3, "time": 0})"));
  open(LayerId::PetFood, byNumber(2));
  EXPECT_EQ(textOf("lab_eng0"), "+60");
  press("btn_feed");
  // Number 2 becomes plot index 1 in the request.
  EXPECT_EQ(lastRequest("pet.feed"), (Object{{"petpos", -9}, {"landidx", 1}}));

  // With three plots, 0 and 4 fall just outside the range. The layer opens without yields, and
  // pressing btn_feed closes it and sends nothing.
  for (const int outside : {0, 4}) {
    SCOPED_TRACE(outside);
    open(LayerId::PetFood, byNumber(outside));
    EXPECT_EQ(textOf("lab_eng0"), "");
    press("btn_feed");
    EXPECT_FALSE(shown<PetFoodLayer>());
  }
  EXPECT_EQ(sent("pet.feed"), 1u) << "no plot, no feeding";
}

}  // namespace
