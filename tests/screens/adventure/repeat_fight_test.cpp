/*
 * Opens the repeat-fight screen from a stage of the map and checks how many requests one series
 * sends, what the screen lists and what stops it. The fixture brings the screen up; each test then
 * sets energy, cost or server answers, picks an option and compares the counted requests.
 */
#include "core/config/adventure.h"
#include "core/item_names.h"
#include "core/sprite_looks.h"
#include "screens/adventure/atlas/atlas_wipe.h"
#include "tests/screens/adventure/map_fixture.h"

namespace {

using testing::ElementsAre;

class RepeatFight : public MapTest {
 protected:
  // The screen is opened from stage 7 of the map, which the requests later name as 306.
  RepeatFight() {
    openStageMap(307, 3);
    press("btn_wipe7");
    wait(0.5);
  }

  /// Answers the number of requests that the series took.
  std::size_t runSeries() {
    // Counted as a difference, since several series may run in one test.
    const std::size_t before = sent("atlas.repfight");
    press("btn_wipe");
    // The button is grey while a series runs. The extra 0.3 s let a request sent after the end
    // still be counted.
    waitUntil([] { return !Utility::isSpriteGray(nodeNamed("btn_wipe")); });
    wait(0.3);
    return sent("atlas.repfight") - before;
  }
};

TEST_F(RepeatFight, EachOptionFightsItsNumberOfTimesWhileTheEnergyLasts) {
  g_atlas_iEnergyLevel = 5;
  setVariables({{"hp", 10}});
  EXPECT_EQ(runSeries(), 2) << "the first option, while the energy lasts, is chosen from the start";

  struct Case {
    const char* option;
    int energy, cost;
    std::size_t fights;
    bool runsOut;
  };
  // The first option fights as often as the energy pays for: 12 at 5 each gives 2, and 4 gives
  // none and a warning. The others stop at 4 and 20, though 200 would pay for 40; 17 ends the
  // third after 3.
  for (const Case& each : {Case{"bg_choose1", 12, 5, 2, false},
                           {"bg_choose2", 200, 5, 4, false},
                           {"bg_choose3", 200, 5, 20, false},
                           {"bg_choose3", 17, 5, 3, true},
                           {"bg_choose1", 4, 5, 0, true},
                           {"bg_choose1", 1, 0, 1, false}}) {
    SCOPED_TRACE(fmt::format("{} with {} energy", each.option, each.energy));
    g_atlas_iEnergyLevel = each.cost;
    setVariables({{"hp", each.energy}});
    // The practice stage costs its own energy, which a free one does not have.
    if (each.cost == 0) server.answerNext("atlas.repfight", R"({"gold": 1, "exp": 1})");
    tap(each.option);
    EXPECT_EQ(runSeries(), each.fights);
    // The results hold the last series alone, although all cases run on one open screen.
    EXPECT_EQ(client().atlas.atlasWipeResults.size(), each.fights);
    EXPECT_EQ(!shownWarning().empty(), each.runsOut);
    clearPrompts();
  }
}

TEST_F(RepeatFight, GainsAreListedInOrderUntilTheServerRunsOutOfEnergy) {
  server.answerNext("atlas.repfight", R"({"gold": 7, "exp": 8, "item": [2003, 10001]})");
  server.answerNext("atlas.repfight", R"({"gold": 5, "exp": 6})");
  // The refusal ends the series: it counts as the third request of the four chosen, yet adds no
  // lines to the list.
  server.answerNext("atlas.repfight", {{"ret", 5}});
  tap("bg_choose2");
  // This one is no number of fights: it turns up as "sell" in the request.
  tap("bg_choose4");
  EXPECT_EQ(runSeries(), 3);
  EXPECT_EQ(lastRequest("atlas.repfight"), (sfs::Object{{"sel", 306}, {"sell", true}}));
  EXPECT_THAT(texts(nodeNamed("layer_info")),
              ElementsAre("Fight 1", "+ 8 experience", "+ 7 gold",
                          "Loot: " + Utility::getItemName(2003) + " " + Utility::getItemName(10001), "Fight 2",
                          "+ 6 experience", "+ 5 gold"));
}

TEST_F(RepeatFight, NothingIsSentWithoutAChosenStage) {
  model().atlas.currentAtlasId = model().atlas.currentLevelId = AtlasState::none;
  open(SceneId::AtlasWipe);
  wait(0.5);
  tap("bg_choose2");
  EXPECT_EQ(runSeries(), 0);
}

TEST_F(RepeatFight, ClosingStopsTheSeriesAndBringsTheStageMapBack) {
  EXPECT_FALSE(shown<AtlasLevel>());
  tap("bg_choose3");
  press("btn_wipe");
  press("AtlasWipe/btn_close");
  // Taken right after closing, so that any fight sent during the slide would show as a difference.
  const std::size_t fights = sent("atlas.repfight");
  wait(slideSeconds);
  EXPECT_FALSE(shown<AtlasWipe>());
  EXPECT_LT(fights, 20);
  EXPECT_EQ(sent("atlas.repfight"), fights);
  EXPECT_NEAR(windowX("btn_level7"), 480, 1);
}

}  // namespace
