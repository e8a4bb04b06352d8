/*
 * Checks the stage map of a chapter: how it is built over several frames, which stages can be
 * fought or repeated, and how a fight changes the record and the energy. The tests open the map
 * through the fixture with a record and a chapter, then tap stages or send fights to the practice
 * server. A stage's number is its chapter times 100 plus its place counted from 0, so 307 is the
 * eighth stage of chapter 3.
 */
#include "battle/battle_layer.h"
#include "client/atlas/atlas_requests.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "tests/screens/adventure/map_fixture.h"
#include "ui/layout/layouts_ahead.h"
#include "ui/layout/ui_map.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageMap : public MapTest {};

// The chapter's layout is built in a frame of its own; its stages' icons, which read their pictures and their heads'
// sheets, come in the next, and the map shows with them.
TEST_F(StageMap, TheStagesComeInTheFrameAfterTheChaptersLayout) {
  openStageMap(307, 3);
  // The number of nodes on a finished map serves as the measure for the half-built one below.
  const std::size_t whole = nodeNamed("layer_drag")->childCount();
  openScene(SceneId::Home);
  settle();
  openScene(SceneId::AtlasLevel);
  AtlasLevel* level = framesUntilBuilt<AtlasLevel>(200);
  ASSERT_TRUE(level);
  EXPECT_FALSE(level->visibleInTree());
  // Caught between the two frames: the map exists but is hidden and still lacks its icons.
  EXPECT_LT(level->node("layer_drag")->childCount(), whole);
  settle();
  // The same object must be shown later, finished and not built a second time.
  ASSERT_EQ(shown<AtlasLevel>(), level);
  EXPECT_EQ(nodeNamed("layer_drag")->childCount(), whole);
}

// A chapter's layout is large enough for its loader to build it in a frame before the stage map's own.
TEST_F(StageMap, TheChaptersLayoutIsBuiltAheadByTheLoaderOnTheMap) {
  bool tookTree = false;
  // The route is replaced to look at the moment that counts, just before the stage map is built.
  // It then builds the map as usual, so the wait below still succeeds.
  routeTable().replace(LayerId::AtlasLevel, [&](const RouteArgument& argument, Node* father) {
    tookTree = TreeBuiltAhead::take("atlas-04.map", *UIMap::contentsOf("atlas-04.map")) != nullptr;
    return RouteTable::build<AtlasLevel>(argument, father);
  });
  openWorldMap(307);
  ASSERT_TRUE(shown<AtlasLayer>());
  shown<AtlasLayer>()->handleClickLevel(3);
  ASSERT_TRUE(waitFor<AtlasLevel>());
  EXPECT_TRUE(tookTree);
}

TEST_F(StageMap, ClearedStagesCanBeRepeatedAndLaterOnesAreGrey) {
  openStageMap(307, 3);
  // With the record at 307, stages 1 to 7 are behind the player and the eighth is the current one,
  // in the middle of the window.
  EXPECT_THAT(shownOf("btn_wipe"), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_NEAR(windowX("btn_level8"), 480, 1);
  EXPECT_NE(nodeNamed("btn_level8")->rotation(), 0);
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_level9")));
  press("btn_level9");
  EXPECT_EQ(sent("atlas.fight"), 0);

  // Chapter 4 lies beyond the record and offers nothing; chapter 0 lies behind it and offers
  // repeats at stage 10.
  openStageMap(307, 4);
  EXPECT_THAT(shownOf("btn_wipe"), IsEmpty());
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_level1")));
  openStageMap(307, 0);
  EXPECT_THAT(shownOf("btn_wipe"), ElementsAre(10));
}

TEST_F(StageMap, EveryChapterHasItsStagesAndEveryBossItsPortrait) {
  std::size_t numbered = 0;
  for (int chapter = 0; chapter < std::ssize(iLevelCount); ++chapter) {
    model().atlas.currentAtlasId = chapter;
    AtlasLevel* map = show(createScreen<AtlasLevel>());
    EXPECT_EQ(std::ssize(shownOf("btn_level")), iLevelCount[chapter]) << chapter;
    numbered += sandbox::allShown<GlyphLabel>(map->node("layer_drag")).size();
    // Built by code for each chapter and closed so, to count its stages.
    map->handleClose();
  }
  // 551 numbers over all chapters: a portrait replaced by a number, or the reverse, would shift
  // the sum.
  EXPECT_EQ(numbered, 700 - 149);
}

TEST_F(StageMap, WithoutAChapterOfTheCampaignItShowsTheFurthestOpenOne) {
  // Neither -1 nor 21 is a chapter to show. Record 307 lies in chapter 3, whose layout is atlas-04
  // because the files count from 1.
  for (const auto& [record, chosen, layout] :
       {std::tuple{307, -1, "atlas-04.map"}, {307, 21, "atlas-04.map"}, {2100, 21, "atlas-18.map"}}) {
    openStageMap(record, chosen, 60);
    ASSERT_TRUE(shown<AtlasLevel>());
    EXPECT_EQ(shown<AtlasLevel>()->layoutName(), layout);
  }
}

TEST_F(StageMap, AWonFightLeadsBackToTheFoughtStageWithTheNextOneOpen) {
  openStageMap(307, 3);
  tap("btn_level8");
  EXPECT_EQ(lastRequest("atlas.fight"), (sfs::Object{{"sel", 307}}));
  ASSERT_TRUE(fightThrough());
  ASSERT_TRUE(waitFor<AtlasLevel>());
  wait(slideSeconds);
  EXPECT_NEAR(windowX("btn_level8"), 480, 1);
  EXPECT_TRUE(isShown("btn_wipe8"));
  EXPECT_FALSE(Utility::isSpriteGray(nodeNamed("btn_level9")));
  EXPECT_EQ(textOf("lab_eng"), "155/200");
}

TEST_F(StageMap, OnlyTheRecordStageRaisesTheRecord) {
  setVariables({{"atlas", 9}});
  // Stage 8 is below the record of 9 and leaves it. Stage 9 is the tenth and last of chapter 0, so
  // winning it moves the record to 100, and 100 leads on to 101.
  for (const auto& [stage, record] : {std::pair{8, 9}, {9, 100}, {100, 101}}) {
    AtlasRequests::sendAtlasFight(stage);
    settle();
    EXPECT_EQ(server.variable("atlas"), sfs::Value(record));
  }
}

TEST_F(StageMap, TheHeadBarKeepsAFightsOutcomeToItselfUntilTheFightIsRefused) {
  openStageMap(307, 3);
  // The answer is held back so that the energy can change on the server while the fight is still
  // undecided; the bar must stay at 160.
  server.hold("atlas.fight");
  server.answerNext("atlas.fight", {{"ret", 8}});
  tap("btn_level7");
  server.setVariables({{"hp", 100}});
  wait(0.2);
  EXPECT_EQ(textOf("lab_eng"), "160/200");
  server.release("atlas.fight");
  settle();
  dismiss();
  setVariables({{"hp", 4}});
  EXPECT_EQ(textOf("lab_eng"), "4/200");

  // 4 energy do not pay for a fight, so a warning comes and the count of requests stays at one.
  press("btn_level7");
  EXPECT_NE(shownWarning(), "");
  EXPECT_EQ(sent("atlas.fight"), 1);
}

}  // namespace
