#include <gmock/gmock.h>

#include "platform/engine/action/actions.h"
#include "tests/support/engine/running_scene.h"

namespace engine {
namespace {

using Actions = RunningScene;

TEST_F(Actions, PassTheirMiddleAndEndExactlyOnTheirGoal) {
  using Read = float (*)(const Node&);
  const Read x = [](const Node& n) { return n.x(); };
  const Read y = [](const Node& n) { return n.y(); };
  const Read scale = [](const Node& n) { return n.scaleY(); };
  const Read turn = [](const Node& n) { return n.rotation(); };
  const Read opacity = [](const Node& n) -> float { return n.opacity(); };
  const Read green = [](const Node& n) -> float { return n.color().g; };
  const Action slide = act::moveBy(1, {100, 0});
  const struct {
    const char* name;
    Action action;
    Read read;
    float middle, end;
  } cases[] = {
      {"moveTo", act::moveTo(1, {30, 0}), x, 20, 30},
      {"moveBy, reversed", slide.reversed(), x, -40, -90},
      {"jumpBy", act::jumpBy(1, {0, 20}, 50, 1), y, 60, 20},
      {"bezierTo", act::bezierTo(1, {0, 80}, {0, 80}, {0, 0}), y, 60, 0},
      {"scaleBy", act::scaleBy(1, 3), scale, 4, 6},
      {"rotateTo, the shorter way", act::rotateTo(1, 350), turn, 360, 350},
      {"rotateBy", act::rotateBy(1, 720), turn, 370, 730},
      {"fadeOut", act::fadeOut(1), opacity, 128, 0},
      {"tintBy, held in range", act::tintBy(1, 0, 100, 0), green, 255, 255},
      {"easeIn", act::easeIn(slide, 2), x, 35, 110},
      {"easeOut", act::easeOut(slide, 2), x, 80.71f, 110},
      {"sineIn", act::ease(Ease::sineIn, slide), x, 39.29f, 110},
      {"exponentialOut", act::ease(Ease::exponentialOut, slide), x, 106.87f, 110},
      {"bounceOut", act::ease(Ease::bounceOut, slide), x, 86.56f, 110},
      {"backOut overshoots", act::ease(Ease::backOut, slide), x, 118.77f, 110},
      {"elasticOut", act::ease(Ease::elasticOut, slide), x, 111.56f, 110},
      {"an eased sequence", act::easeIn(act::sequence(act::moveBy(0.5f, {40, 0}), act::moveBy(0.5f, {2, 0})), 2), x, 30,
       52},
      {"repeat", act::repeat(act::moveBy(0.125f, {5, 0}), 8), x, 30, 50},
      {"spawn", act::spawn(slide, act::moveBy(0.25f, {7, 0})), x, 67, 117},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Node& node = add();
    node.setX(10);
    node.setScale(2);
    node.setRotation(10);
    node.runAction(test.action);
    seconds(0.5);
    EXPECT_NEAR(test.read(node), test.middle, 0.02);
    seconds(0.5);
    EXPECT_EQ(test.read(node), test.end);
    EXPECT_EQ(node.actionCount(), 0);
  }
}

TEST_F(Actions, ANodeCanBePlacedAnewUnderAMoveBy) {
  Node& node = add();
  node.setVisible(false);
  node.runAction(act::moveBy(1, {100, 0}));
  seconds(0.5);
  node.setX(1000);
  seconds(0.5);
  EXPECT_NEAR(node.x(), 1050, 0.01);
}

TEST_F(Actions, EveryCallRunsOnceAndNeverInsideRun) {
  int calls = 0;
  const Action count = act::call([&] { ++calls; });
  add().runAction(
      act::sequence(count, act::moveBy(0, {1, 0}), act::repeat(act::sequence(act::delay(0.001f), count), 3)));
  add().runAction(act::ease(Ease::elasticOut, act::sequence(act::delay(0.5f), count)));
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 4);
  seconds(1);
  EXPECT_EQ(calls, 5);
}

TEST_F(Actions, LoopsWithoutLengthDoNotHang) {
  int calls = 0;
  add().runAction(act::forever(act::call([&] { ++calls; })));
  add().runAction(act::forever(act::delay(1e-30f)));
  add().runAction(act::repeat(act::repeat(act::show(), 2'000'000'000), 2'000'000'000));
  frames(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AreStoppedByTagEvenFromInside) {
  Node& node = add();
  node.runAction(act::forever(act::sequence(act::moveBy(0.5f, {30, 0}), act::call([&] { node.stopAction(4); }))), 4);
  node.runAction(act::blink(2, 4), 5);
  seconds(1.1);
  EXPECT_EQ(node.x(), 30);
  EXPECT_FALSE(node.hasAction(4));
  EXPECT_FALSE(node.visible());
  seconds(1);
  EXPECT_TRUE(node.visible());
}

}  // namespace
}  // namespace engine
