/*
 * Checks where nodes end up on screen: touch rectangles, anchors, positions found by tag, tiled
 * backgrounds, sliding texts and screen effects. Most tests build small trees of boxes under a
 * running scene and compare rectangles or positions after the call. Sliding and shaking need time,
 * so those tests step the scene by frames or seconds and look at it in between.
 */
#include <gmock/gmock.h>

#include "core/engine_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/running_scene.h"

namespace {

using namespace Utility;

class Placement : public RunningScene {
 protected:
  // The parent keeps the new box, and the returned pointer is meant for use while that parent
  // lives.
  static Node* addBox(Node& parent, Point position, Size size, int tag = Node::noTag) {
    Node* box = parent.addChild(make<Node>(), 0, tag);
    box->setPosition(position);
    box->setSize(size);
    return box;
  }
};

TEST_F(Placement, OnlyTheNearestScaleCountsForATouchRectangle) {
  Node* outer = addBox(scene(), {10, 100}, {});
  Node* inner = addBox(*outer, {}, {20, 40});
  outer->setScale(0.5f);
  EXPECT_EQ(getNodeTouchRect(inner), (Rect{{10, 100}, {10, 20}}));
  inner->setScale(2);
  // The inner scale of 2 replaces the outer 0.5 instead of multiplying with it, so 20 by 40
  // becomes 40 by 80.
  EXPECT_EQ(getNodeTouchRect(inner), (Rect{{10, 100}, {40, 80}}));
  EXPECT_EQ(getNodeTouchRect(inner, false, true), (Rect{{10, 60}, {20, 40}}));
}

TEST_F(Placement, ANewAnchorLeavesTheContentInPlace) {
  Node* box = addBox(scene(), {200, 200}, {100, 50});
  box->setAnchor(anchor::centre);
  box->setScale(2);
  const Rect before = box->worldBox();
  // At scale 2 the box covers 200 by 100, so its position has to move by 100 and 50 to make up for
  // the new anchor. Leaving out the scale would shift it by half of that too little.
  setExistNodeAnchorPoint(box, anchor::topRight);
  EXPECT_EQ(box->worldBox(), before);
}

TEST_F(Placement, TagPathsAddUpPositionsAndSurviveBreakingOff) {
  Node* leaf = addBox(*addBox(scene(), {100, 0}, {}, 3), {0, 50}, {10, 10}, 0);
  leaf->setAnchor(anchor::centre);
  leaf->setScale(2);
  EXPECT_EQ(getNodeByTag(&scene(), "3,0"), leaf);
  EXPECT_EQ(getNodeByTag(&scene(), "4,0"), nullptr);
  // No node has the tag 9, so the walk stops there and keeps its sum: 1 + 100 + 0 and 1 + 0 + 50.
  EXPECT_EQ(getPositionByTag(&scene(), {1, 1}, parseTagPath("3,0,9")), (Point{101, 51}));
  EXPECT_EQ(getLeftPositionByTag(&scene(), {}, parseTagPath("3,0")), (Point{80, 30}));
}

TEST_F(Placement, ALandscapeCutsItsLastTileAndSkipsAMissingPicture) {
  addFlatPicture("hill.png", 100, 20);
  const auto hills = createLandscapeBg("hill.png", 250);
  ASSERT_EQ(hills->childCount(), 3);
  // Two full tiles cover 200, and the third is cut to the remaining 50.
  EXPECT_EQ(hills->children()[2]->boundingBox(), (Rect{{200, -10}, {50, 20}}));
  // An exact fit must not add an empty third tile.
  EXPECT_EQ(createLandscapeBg("hill.png", 200)->childCount(), 2);

  // Misses go to a listener that does nothing, since the next picture is absent on purpose.
  engine::setMissListener([](std::string_view) {});
  EXPECT_EQ(createLandscapeBg("absent.png", 250)->childCount(), 0);
}

TEST_F(Placement, OnlyATextThatIsTooWideSlides) {
  const float width = createWord("Thunder", "Helvetica", 20, {})->width();
  // The room equals the measured width exactly, and a text that just fits must stay still.
  Node* roomy = addBox(scene(), {}, {width, 30});
  const Label* still = createMarqueeWord(roomy, "Thunder", "Helvetica", 20, {});
  const Label* sliding = createMarqueeWord(addBox(scene(), {}, {width - 30, 30}), "Thunder", "Helvetica", 20, {});
  seconds(1.75);
  EXPECT_EQ(still->position(), roomy->size().centre());
  // The text is 30 wider than its room, so it slides by 30 and is back at the start 1.5 seconds
  // later.
  EXPECT_NEAR(sliding->x(), -30, 0.01);
  seconds(1.5);
  EXPECT_NEAR(sliding->x(), 0, 0.01);
}

TEST_F(Placement, AMarqueeMayStandAsideAndSlideFurtherThanItsOverhang) {
  const float width = createWord("Thunder", "Helvetica", 20, {})->width();
  Node* row = addBox(scene(), {100, 50}, {width + 60, 30});
  const Label* still =
      createMarqueeWord(row, "Thunder", "Helvetica", 20, {}, {.anchor = anchor::left, .inset = {50, 0}});
  EXPECT_EQ(still->position(), (Point{50, 15}));

  // The text overhangs by 10 and goes 20 further, so it travels 30. At a speed of 40 that takes
  // 0.75 seconds after the pause of 1.
  const MarqueeOptions slow{
      .anchor = anchor::left, .inset = {50, 0}, .room = width - 10, .overshoot = 20, .pause = 1, .speed = 40};
  const Label* sliding = createMarqueeWord(row, "Thunder", "Helvetica", 20, {}, slow);
  EXPECT_EQ(sliding->parent()->boundingBox().origin, (row->boundingBox().origin + Point{50, 0}));
  EXPECT_EQ(sliding->parent()->width(), std::trunc(width - 10));
  // Still within the first pause. At the next check 2.75 seconds have passed, and the slide has
  // reached its far end.
  seconds(0.9);
  EXPECT_NEAR(sliding->x(), 0, 0.01);
  seconds(1.85);
  EXPECT_NEAR(sliding->x(), -std::trunc(30.f), 0.5);
}

TEST_F(Placement, ScreenEffectsLeaveTheSceneAsItWas) {
  shakeScreen(ShakeDirection::Vertical, 9, 5);
  frames(2);
  // The second shake takes over from the first, so the height has to be back at 0 while the scene
  // moves sideways.
  shakeScreen(ShakeDirection::Horizontal, 6, 2);
  blinkScreen({255, 255, 255, 255});
  frames(2);
  EXPECT_GT(scene().x(), 0);
  EXPECT_EQ(scene().y(), 0);
  // The single child is the blink's cover, which must remove itself later.
  EXPECT_EQ(scene().childCount(), 1);
  seconds(0.5);
  EXPECT_NEAR(scene().x(), 0, 0.01);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST(Plane, DirectionsComeInTwoRanges) {
  EXPECT_FLOAT_EQ(getDegreeWithPoints({}, {-1, 0}), 180);
  EXPECT_FLOAT_EQ(getDegreeWithPoints({}, {5, -5}), -45);
  // The same direction reads as -45 in one function and 315 in the other, so their results cannot
  // be mixed.
  EXPECT_FLOAT_EQ(PointToAngle({}, {5, -5}), 315);
  EXPECT_FLOAT_EQ(PointToAngle({}, {0, 5}), 90);
}

}  // namespace
