/*
 * Opens the adventure map at a chosen progress record and checks what is drawn, how it scrolls,
 * which screens it leads to and what it sends to the server. The hundreds of a record give the
 * chapter, so 307 stands in chapter 3 and 200 at the very start of chapter 2. Settings, replaced
 * routes and saved guide steps are put in place before the opening that is meant to meet them.
 * Node names count chapters from 0, while requests to the server and stage map layouts count them
 * from 1.
 */
#include "client/client.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "core/config/adventure.h"
#include "core/constants/resources.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/director.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "tests/screens/adventure/map_fixture.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/role_head_layer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldMap : public MapTest {
 protected:
  // The x is relative to the layer's parent, so 0 is the unscrolled place and scrolling to later
  // chapters makes it negative.
  static float layerX(std::string_view name) { return nodeNamed(name)->x(); }
  static std::size_t chatStrips() { return sandbox::allShown<HomeTalkLayer>().size(); }
};

TEST_F(WorldMap, ShowsTheTrailAsFarAsThePlayerHasCome) {
  openWorldMap(0);
  EXPECT_THAT(shownOf("level"), ElementsAre(0));
  EXPECT_THAT(shownOf("boss"), IsEmpty());
  EXPECT_THAT(shownOf("line"), IsEmpty());

  // Chapter 3 shows levels 0 to 3 but only bosses 0 and 1: the boss of a chapter appears later
  // than the chapter that follows it. The map also scrolls so that the newest level stands at 480,
  // the middle of a window 960 wide.
  openWorldMap(307);
  EXPECT_THAT(shownOf("level"), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(shownOf("boss"), ElementsAre(0, 1));
  EXPECT_THAT(shownOf("line"), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_NEAR(windowX("level3"), 480, 1);
}

// What the map and its stage map show of their own, with the head bar and the chat strip that they build after their
// layouts, was read while the loading scene played: their pictures, and the sheets of the portraits.
TEST_F(WorldMap, TheLoadingSceneReadsAheadEveryPictureOfTheMapsOwn) {
  // Figures are left out by walking up from the sprite, because a body part is itself a plain
  // sprite and only an ancestor tells that it belongs to an ActionSprite.
  const auto isOwn = [](const Node* node) {
    for (; node; node = node->parent()) {
      if (dynamic_cast<const ActionSprite*>(node)) return false;
    }
    return true;
  };
  for (const SceneId id : {SceneId::Atlas, SceneId::AtlasLevel}) {
    SCOPED_TRACE(static_cast<int>(id));
    id == SceneId::Atlas ? openWorldMap(307) : openStageMap(307, 1);
    PreloadList list;
    list.addLayout(routeTable().layoutOf(id));
    // The loading list is rebuilt here by hand in two parts, the layout's pictures and then those
    // the route adds itself. The empty loop below runs the steps until none is left; stopping
    // sooner would leave pictures out of the list.
    routeTable().find(id)->preload(list, SceneId::None, {});
    while (!list.runStep()) {
    }
    std::vector<std::string> read;
    // Both kinds of name are turned into full paths, since they are compared with texture names as
    // plain strings.
    for (const std::string& image : list.images()) read.push_back(Utility::getImagePath(image));
    for (const std::string& sheet : list.sheets()) {
      read.push_back(Utility::findResource(folder::language, Utility::getImagePath(sheet)));
    }

    std::vector<std::string> shownPictures, unread;
    for (const Sprite* sprite : sandbox::allShown<Sprite>(engine::director().runningScene())) {
      if (isOwn(sprite) && sprite->texture()) Utility::addValueToVector(shownPictures, sprite->texture()->name());
    }
    // A face in a line of the chat is the line's, which nothing reads ahead.
    for (const std::string& picture : shownPictures) {
      if (!Utility::contains(read, picture) && !picture.starts_with("images/biaoqing/")) unread.push_back(picture);
    }
    // An empty list of unread pictures proves nothing if hardly anything was drawn, so a minimum
    // of shown pictures is required first.
    EXPECT_THAT(shownPictures, testing::SizeIs(testing::Gt(20u)));
    EXPECT_THAT(unread, IsEmpty());
  }
}

TEST_F(WorldMap, EndsWithTheLastOpenChapterWhateverTheRecordSays) {
  // With four chapters open, a record of 900 still ends at level 3, and the map centres on that
  // level and not on the chapter the record names.
  g_atlas_iMaxMap = 4;
  openWorldMap(900);
  EXPECT_THAT(shownOf("level"), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(shownOf("boss"), ElementsAre(0, 1, 2));
  EXPECT_THAT(shownOf("line"), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_NEAR(windowX("level3"), 480, 1);

  // With the limit far out of the way too, the levels stop at 21. A record below zero must leave
  // the map at its left end.
  g_atlas_iMaxMap = 99;
  openWorldMap(9000);
  EXPECT_EQ(shownOf("level").size(), 21);
  openWorldMap(-150);
  EXPECT_EQ(layerX("layer_2"), 0);
}

TEST_F(WorldMap, ADragSlidesTheLayersAtTheirOwnPaceAndStopsAtTheEnds) {
  openWorldMap(0);
  // Dragging to the right at the start of the trail would pull the map past its left end, so
  // nothing may move.
  drag({300, 400}, {700, 400});
  EXPECT_EQ(layerX("layer_2"), 0);
  EXPECT_EQ(layerX("layer_0"), 0);

  // The drag begins on a level's button, which must count as scrolling and not as a press that
  // opens the stage map.
  drag("level0", Point{20, 190});
  EXPECT_FALSE(shown<AtlasLevel>());
  wait(1);
  EXPECT_LT(layerX("layer_2"), -100);
  // The layers move by fixed shares of the front one: with layer_2 at -200, layer_1_2 stands at
  // -120 and layer_0 at -10.
  EXPECT_NEAR(layerX("layer_1_2"), layerX("layer_2") * 0.6, 0.1);
  EXPECT_NEAR(layerX("layer_0"), layerX("layer_2") * 0.05, 0.1);

  const float sunBelow = nodeNamed("flag_sun")->y();
  for (int swipe = 0; swipe < 8; ++swipe) drag({800, 400}, {100, 400});
  wait(2.1);
  // At the right end the map's last 960 units fill the window; a map 2000 wide would stop at
  // -1040.
  EXPECT_NEAR(layerX("layer_2"), 960 - shown<AtlasLayer>()->width(), 0.1);
  EXPECT_NEAR(nodeNamed("flag_sun")->y(), sunBelow + 240, 0.1);
}

TEST_F(WorldMap, ANewChapterIsUnveiledOnlyOnTheReturnFromAFight) {
  openWorldMap(114);
  // The record moves on to chapter 2 while the map still shows chapter 1, as a won fight would
  // leave it.
  setVariables({{"atlas", 200}});
  open(SceneId::Atlas, SceneId::Battle, MapEntry::AfterFight);
  // Two frames after the return the old trail is still shown, which is the state that the
  // unveiling starts from. After the wait the new nodes must have reached full opacity and not
  // merely be visible.
  frames(2);
  EXPECT_THAT(shownOf("level"), ElementsAre(0, 1));
  EXPECT_THAT(shownOf("boss"), IsEmpty());
  wait(1.5);
  EXPECT_THAT(shownOf("line"), ElementsAre(0, 1, 2));
  for (const char* name : {"level2", "boss0", "line1", "line2"}) EXPECT_EQ(nodeNamed(name)->opacity(), 255) << name;

  setVariables({{"atlas", 300}});
  // The same origin with a plain entry shows the new chapter at once, so it is the entry and not
  // the scene before that decides.
  open(SceneId::Atlas, SceneId::Battle, MapEntry::Plain);
  frames(2);
  EXPECT_TRUE(isShown("level3"));
}

TEST_F(WorldMap, AChapterOpensItsStageMapWhichTakesTheChatStripOver) {
  openWorldMap(307);
  press("level2");
  ASSERT_TRUE(shown<AtlasLevel>());
  EXPECT_EQ(shown<AtlasLevel>()->layoutName(), "atlas-03.map");
  EXPECT_EQ(chatStrips(), 1);
  press("AtlasLevel/btn_close");
  EXPECT_FALSE(shown<AtlasLevel>());
  EXPECT_EQ(chatStrips(), 1);
}

// The map builds its head bar and its chat over the frames after its own; a stage map that opens with it comes after.
TEST_F(WorldMap, AStageMapOpenedWithTheMapLiesOverTheMapsHeadBarAndTakesTheChatStripOver) {
  openStageMap(307, 2);
  AtlasLevel* stages = shown<AtlasLevel>();
  ASSERT_TRUE(stages);
  EXPECT_EQ(chatStrips(), 1);
  // Climbs to the ancestor that is a direct child of the map, because only siblings can be
  // compared by their place in the list of children. If no map is found the climb ends at a root
  // without a parent, which the next assertion catches.
  Node* onTheMap = stages;
  while (onTheMap->parent() && !dynamic_cast<AtlasLayer*>(onTheMap->parent())) onTheMap = onTheMap->parent();
  ASSERT_TRUE(onTheMap->parent());
  const std::vector<Node*> layers = onTheMap->parent()->children();
  const auto headBar = std::ranges::find_if(layers, [](Node* layer) { return dynamic_cast<RoleHeadLayer*>(layer); });
  ASSERT_NE(headBar, layers.end());
  EXPECT_LT(headBar, std::ranges::find(layers, onTheMap));
}

// A bar raised above the screens would take the touches of the screen that it opens, which brings the bars down.
TEST_F(WorldMap, AHeadBarRaisedOverTheScreensComesDownWhenItOpensOneAndTheMapStartsItLow) {
  for (const char* button : {"btn_head", "btn_skill", "btn_mer"}) {
    openWorldMap(307);
    settle();
    RoleHeadLayer* bar = shown<RoleHeadLayer>();
    ASSERT_TRUE(bar);
    // The priority is shared by the head bars and not kept in one of them, so a raised value could
    // outlive the screen that raised it.
    bar->resetTouchPriority(-1);
    tap(button);
    settle();
    EXPECT_EQ(RoleHeadLayer::sharedTouchPriority(), 0) << button;
  }

  openWorldMap(307);
  settle();
  shown<RoleHeadLayer>()->resetTouchPriority(-1);
  openWorldMap(307);
  settle();
  EXPECT_EQ(RoleHeadLayer::sharedTouchPriority(), 0);
}

TEST_F(WorldMap, ABossAsksForItsChaptersRoomsAndBackForgetsTheChoice) {
  openWorldMap(307);
  EXPECT_EQ(client().session.sceneState, SceneState::StageMap);
  server.answerNext("sr.roomtype", {{"ret", 0}});
  // boss1 belongs to the second chapter, hence map 2 in the request.
  press("boss1");
  EXPECT_EQ(lastRequest("sr.roomtype"), (sfs::Object{{"map", 2}}));

  // An empty scene stands in for the home screen, so that going back builds nothing that this test
  // does not look at.
  routeTable().replace(SceneId::Home, [](SceneId) { return make<Scene>(); });
  press("btn_back");
  waitUntil([] { return !shown<AtlasLayer>(); });
  EXPECT_EQ(client().atlas.currentAtlasId, AtlasState::none);
  EXPECT_EQ(client().session.sceneState, SceneState::None);
}

TEST_F(WorldMap, TheGuideToTheBossRoomsGoesOnUnlessAPopUpCoversTheMap) {
  std::vector<int> chapters;
  // The route notes the chapter each guide is asked for and shows a bare layer in its place.
  routeTable().replace(LayerId::Teach, [&](const RouteArgument& argument) {
    chapters.push_back(*argument.get<int>());
    return make<UILayer>();
  });
  DataBase::saveTeachTeamAtlas(client().session.iCurUid, 1);
  // Neither a record one past the start of chapter 2 nor a stage map lying over the map may start
  // the guide; the plain map at exactly 200 does.
  openWorldMap(201);
  openStageMap(200, 1);
  EXPECT_THAT(chapters, IsEmpty());
  openWorldMap(200);
  EXPECT_THAT(chapters, ElementsAre(8));
  EXPECT_EQ(client().tutorial.teachIndex, 1);
}

TEST_F(WorldMap, TheGuideToTheBossRoomsEndsOnTheFirstBossAsATapOnItWould) {
  DataBase::saveTeachTeamAtlas(client().session.iCurUid, 1);
  openWorldMap(200);
  ASSERT_TRUE(waitFor<TeachLayer>());
  EXPECT_EQ(shown<TeachLayer>()->layoutName(), "teach_team_atlas_02.map");
  server.answerNext("sr.roomtype", {{"ret", 0}});
  // The tap lands on the guide's own layer, yet it must send the request of the first boss and
  // move the saved step from 1 to 2, so that the guide is not shown again.
  tap(shown<TeachLayer>());
  settle();
  EXPECT_EQ(lastRequest("sr.roomtype"), (sfs::Object{{"map", 1}}));
  EXPECT_EQ(DataBase::readTeachTeamAtlas(client().session.iCurUid), 2);
  EXPECT_FALSE(shown<TeachLayer>());
}

}  // namespace
