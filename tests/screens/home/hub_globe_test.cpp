/*
 * Checks the home screen's globe and its surroundings: how a finger turns it, how it coasts, what
 * a drag does to buildings and names, how the sky changes and what is loaded in advance. Movement
 * is driven in timed steps and then read from the rotation of the nodes. The sky test depends on
 * order, because each new home screen starts from the state that the one before it stored.
 */
#include <thread>

#include "core/lists.h"
#include "core/store/flags.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/resource/plist.h"
#include "screens/home/hub/home_ui_layer.h"
#include "screens/home/hub/scenery.h"
#include "tests/screens/home/hub_fixture.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/preload.h"
#include "ui/router/preload_list.h"

namespace {

// Leaves the finger down after push, so that a test can look at the globe in mid-drag; each push
// needs a release before the next.
class HubGlobe : public HubTest {
 protected:
  // Where push sets the finger down, so that its drags start away from a building.
  static constexpr Point sea{480, 30};

  /// One move of the finger, which stays down.
  void push(Point by) {
    driver.press(sea);
    driver.moveTo(sea + by, 1.0 / 60);
  }
};

TEST_F(HubGlobe, AMoveTurnsItByAFifteenthOfItsLengthUpToALimit) {
  // The length is the sum of both directions and its sign follows x: 6 across and 3 along the
  // other axis make 9, and 9 / 15 is 0.6. The move of 5 by 8 runs more along the other axis and
  // turns nothing. 80 / 15 would be 5.33 and is held to 2.
  const std::pair<Point, float> moves[] = {
      {{9, 0}, 0.6f}, {{-9, 0}, -0.6f}, {{6, -3}, 0.6f}, {{-6, -3}, -0.6f}, {{5, 8}, 0}, {{80, 0}, 2},
  };
  for (const auto& [move, degrees] : moves) {
    globe().setRotation(0);
    push(move);
    EXPECT_NEAR(globe().rotation(), degrees, 0.001) << move.x << ", " << move.y;
    driver.release();
  }
}

TEST_F(HubGlobe, AFlingCoastsToARestOrToTheBorder) {
  push({80, 0});
  driver.release();
  wait(1);
  // The drag gives 2 degrees and the coasting 31 more. The second node turns half as far, 16.5.
  EXPECT_NEAR(globe().rotation(), 2 + 31, 0.01);
  EXPECT_NEAR(home().node("earth_center_2")->rotation(), 33 / 2.f, 0.01);

  globe().setRotation(-80);
  push({-80, 0});
  driver.release();
  wait(1);
  // From -80 the drag reaches -82, and coasting on by 31 would pass the border, so the globe stops
  // at exactly -90.
  EXPECT_EQ(globe().rotation(), -90);
}

TEST_F(HubGlobe, ADragFromABuildingOpensNothingAndMeanwhileShowsLockedNames) {
  // Below the tower's level of 20, so its name is one of the locked ones and starts out invisible.
  setVariables({{"level", 10}});
  receive("sys.getbuff");
  wait(0.3);
  const Node* name = home().node("lab_tower");
  EXPECT_EQ(name->opacity(), 0);

  const Point forge = sandbox::aimAt(*nodeNamed("btn_forge"));
  driver.press(forge);
  // Pressed on the building but carried far away, so the release must count as the end of a drag
  // and not as a tap.
  driver.moveTo(forge + Point{300, 0}, 0.3);
  EXPECT_EQ(name->opacity(), 255);
  driver.release();
  wait(0.3);
  EXPECT_EQ(opened(), "");
  EXPECT_EQ(name->opacity(), 0);
}

TEST_F(HubGlobe, TheSkyBeginsAsItWasLastSeenAndThenFollowsTheClock) {
  constexpr Color nightShade{128, 128, 128};
  // On the test's clock this offset makes it night, and the 5 hours used below make it day.
  engine::wallClock().setZoneOffset(6 * 3600);
  comeHome();
  // Still day, as last stored. The change comes within the next 1.5 seconds and then stores the
  // night for the following visit.
  EXPECT_TRUE(isShown("day_bg"));
  wait(1.5);
  EXPECT_FALSE(isShown("day_bg"));
  EXPECT_TRUE(isShown("night_bg"));
  EXPECT_TRUE(DataBase::readIsNight());

  engine::wallClock().setZoneOffset(5 * 3600);
  comeHome();
  // Buildings are dimmed from the start of this visit, because the stored state is night although
  // the clock already says day.
  EXPECT_EQ(home().node("btn_forge")->color(), nightShade);
  EXPECT_EQ(home().node("btn_tourserver")->color(), nightShade) << "though it is hidden";
  EXPECT_EQ(home().node("ani_forge")->opacity(), 255);
  wait(1.5);
  EXPECT_FALSE(isShown("night_bg"));
  EXPECT_EQ(home().node("btn_forge")->color(), engine::color::white);
  EXPECT_EQ(home().node("ani_forge")->opacity(), 0);
  EXPECT_FALSE(DataBase::readIsNight());
}

// Home builds its status bar, its chat strip and its scenery's animations in the frames after its layout: the loading
// scene reads their files and has their pictures read with home's.
TEST_F(HubGlobe, TheLoadingSceneReadsAheadWhatHomeBuildsAfterItsLayout) {
  PreloadList list;
  // The fixture leaves the home scene's route as it is, so this is the real list of what to read
  // ahead.
  routeTable().find(SceneId::Home)->preload(list, SceneId::None, {});
  // A step may wait for the parsing thread to have read the words of the chat strip.
  for (int frame = 0; !list.runStep(); ++frame) {
    // Bounds the loop, so that a step which never finishes fails the test instead of hanging it.
    ASSERT_LT(frame, 20);
    while (engine::readingPlistsAhead()) std::this_thread::yield();
  }

  std::vector<std::string> wanted;
  for (const std::string_view layout : {"home_ui.map", "home_talk_min.map", "home_talk_max.map"}) {
    Utility::mergeVector(wanted, Utility::readPreLoadImages(layout));
  }
  // By day and by night, with every decoration that the buildings may wear.
  wait(1.5);
  std::vector<std::string> played;
  // Climbs through the parents, since a sprite may sit at any depth in the status bar. Those
  // sprites are left out here because home_ui.map already brings in the bar's pictures.
  const auto inStatusBar = [](const Node* node) {
    for (; node; node = node->parent()) {
      if (dynamic_cast<const HomeUILayer*>(node)) return true;
    }
    return false;
  };
  for (const ActionSprite* sprite : sandbox::allShown<ActionSprite>()) {
    if (sprite->fileName().starts_with("home-") && !inStatusBar(sprite)) {
      Utility::addValueToVector(played, sprite->fileName());
    }
  }
  // Without this check a home screen that played nothing would pass the test for leftovers below.
  ASSERT_THAT(played, testing::Not(testing::IsEmpty()));
  // Each listed file adds its pictures to the wanted ones, played or not, and strikes itself off
  // the played ones. What is left was played without being listed.
  for (const std::string_view file : Scenery::actionFiles()) {
    Utility::mergeVector(wanted, Utility::readPreLoadImages(file));
    std::erase(played, std::string(file));
  }
  EXPECT_THAT(played, testing::IsEmpty()) << "home plays them, and they are not read ahead";
  ASSERT_THAT(wanted, testing::SizeIs(testing::Gt(20u)));
  EXPECT_THAT(list.images(), testing::IsSupersetOf(wanted));
}

}  // namespace
