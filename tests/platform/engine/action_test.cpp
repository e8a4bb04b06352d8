/*
 * Plays actions on nodes of a running scene and checks where the nodes stand after a given time. A
 * test builds an action with the act:: functions, hands it to runAction, and then moves time on
 * with frames or seconds; two tests also call start and seek directly. Later tests use Counted, a
 * motion that does nothing but count its objects, to see when running actions are copied and
 * dropped. The last two look at loops on nodes that are out of sight.
 */
#include <gmock/gmock.h>

#include "platform/engine/action/action_runner.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/scene/scheduler.h"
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
  // The nodes start at x 10, scale 2 and rotation 10, and the goals follow from that. bezierTo at
  // half time takes 3/8 of 80 for both control points, so 60. rotateTo 350 goes 20 degrees back
  // from 370, by way of 360. easeIn with rate 2 turns 0.5 into 0.25, so x is 35; easeOut turns it
  // into 0.7071, so 80.71. The eased sequence stands at a quarter of its second, half way through
  // its first move, so at 10 + 20.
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
    // Compared exactly, unlike the middle: many small steps must not leave the node beside its
    // goal.
    EXPECT_EQ(test.read(node), test.end);
    EXPECT_EQ(node.actionCount(), 0);
  }
}

TEST_F(Actions, ANodeCanBePlacedAnewUnderAMoveBy) {
  Node& node = add();
  node.setVisible(false);
  node.runAction(act::moveBy(1, {100, 0}));
  seconds(0.5);
  // A move by a distance adds its share step by step rather than setting a place, so the 50 still
  // to go are added to 1000.
  node.setX(1000);
  seconds(0.5);
  EXPECT_NEAR(node.x(), 1050, 0.01);
}

TEST_F(Actions, EveryCallRunsOnceAndNeverInsideRun) {
  int calls = 0;
  const Action count = act::call([&] { ++calls; });
  add().runAction(
      act::sequence(count, act::moveBy(0, {1, 0}), act::repeat(act::sequence(act::delay(0.001f), count), 3)));
  // elasticOut runs past its goal and swings back, yet the call it passes counts once. The
  // sequence above gives 1 + 3 calls within the first frame, as its delays come to 0.003 seconds.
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
  // These are 4 * 10^18 rounds without length, which could not be played one by one. The loop of
  // calls gets one round a frame, so three in three frames.
  add().runAction(act::repeat(act::repeat(act::show(), 2'000'000'000), 2'000'000'000));
  frames(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(Actions, AreStoppedByTagEvenFromInside) {
  Node& node = add();
  node.runAction(act::forever(act::sequence(act::moveBy(0.5f, {30, 0}), act::call([&] { node.stopAction(4); }))), 4);
  node.runAction(act::blink(2, 4), 5);
  // The move stops itself at 0.5 seconds, after one round, or x would be past 30. Four blinks in 2
  // seconds last 0.5 each, so 1.1 lies early in the third, where the node is hidden; once the
  // blinking ends it is shown.
  seconds(1.1);
  EXPECT_EQ(node.x(), 30);
  EXPECT_FALSE(node.hasAction(4));
  EXPECT_FALSE(node.visible());
  seconds(1);
  EXPECT_TRUE(node.visible());
}

TEST_F(Actions, ACopyMadeMidRunGoesOnFromWhereItWasAndApart) {
  Node& first = add();
  Action path = act::sequence(act::moveBy(1, {100, 0}), act::moveBy(1, {0, 100}));
  Playback playing{first};
  path.start(first);
  path.seek(playing, 1.5);
  ASSERT_EQ(first.position(), Point(100, 50));

  // The copy is in the second step, half way, as far as its own node is concerned.
  Action copy = path;
  Node& second = add();
  // Moves add to where a node stands, so the second node is put where the copy's own node would
  // be. From there, 1.5 to 1.75 adds 25 to y.
  second.setPosition({100, 50});
  path.seek(playing, 2);
  EXPECT_EQ(first.position(), Point(100, 100));
  Playback copied{second};
  copy.seek(copied, 1.75);
  EXPECT_EQ(second.position(), Point(100, 75));
  copy.seek(copied, 2);
  EXPECT_EQ(second.position(), Point(100, 100));
  EXPECT_EQ(first.position(), Point(100, 100));
}

TEST_F(Actions, ASequenceCopiedBeforeOrAfterItsStepsRanPlaysWhole) {
  std::vector<int> calls;
  const auto step = [&](int mark) { return act::call([&calls, mark] { calls.push_back(mark); }); };
  const Action steps = act::sequence(act::moveBy(0.5f, {10, 0}), step(1), act::moveBy(0.5f, {0, 10}), step(2));
  Node& before = add();
  before.runAction(steps);
  seconds(0.75);
  Action ran = steps;
  Playback playing{add()};
  ran.start(playing.node);
  ran.seek(playing, 1);  // to its end, outside the runner
  Node& after = add();
  after.runAction(ran);
  seconds(1);
  EXPECT_EQ(before.position(), Point(10, 10));
  EXPECT_EQ(after.position(), Point(10, 10));
  // The first node calls 1 at 0.5 seconds, the seek by hand adds 1 and 2, the first node ends with
  // 2, and the last node, started at 0.75, plays its own 1 and 2 from the beginning.
  EXPECT_THAT(calls, testing::ElementsAre(1, 1, 2, 2, 1, 2));
}

TEST_F(Actions, EveryRoundOfALoopPlaysItsBodyFromItsFirstStep) {
  int calls = 0;
  Node& node = add();
  node.runAction(
      act::repeat(act::sequence(act::place({0, 0}), act::moveBy(0.5f, {10, 0}), act::call([&] { ++calls; })), 3));
  // Two rounds of 0.5 are over and the third is half way. place puts x back to 0 as a round
  // begins, so the end is 10 and not 30.
  seconds(1.25);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(node.x(), 5, 0.01);
  seconds(0.25);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node.x(), 10);
}

/// Counts its copies: those alive, and all that were made. Its running copies are made in their action's block.
class Counted final : public MotionOf<Counted> {
 public:
  static inline int live = 0;
  static inline int copies = 0;

  explicit Counted(double seconds) : MotionOf(seconds) { ++live; }
  Counted(const Counted& other) : MotionOf(other) {
    ++live;
    ++copies;
  }
  ~Counted() override { --live; }

  Action reversed() const override { return Action(clone()); }
  void start(Node&) override {}
  void seek(Playback&, double) override {}
};

TEST_F(Actions, WhatANodeStopsGoesAtOnceButTheActionThatStopsItLivesOutItsStep) {
  // The counter is static and outlives a test, so the checks compare with its value here.
  const int before = Counted::live;
  Node& node = add();
  node.runAction(act::forever(Action(std::make_unique<Counted>(0.5))));
  frames(1);
  ASSERT_GT(Counted::live, before);
  node.stopAllActions();
  EXPECT_EQ(Counted::live, before);

  // From inside one: the node's others go then, and so does an action of a node further on, which does not move; the
  // one that asked runs nothing more and goes at the end of its step.
  Node& further = add();
  std::vector<int> seen;
  node.runAction(act::forever(Action(std::make_unique<Counted>(0.5))));
  node.runAction(act::sequence(act::delay(0.1f), act::call([&] {
                                 node.stopAllActions();
                                 further.stopAllActions();
                                 // Gives 0 if the loop started above is already gone while this
                                 // call still runs.
                                 seen.push_back(Counted::live - before);
                               }),
                               act::call([&] { seen.push_back(-1); })));
  further.runAction(act::sequence(act::delay(0.2f), act::moveBy(0.25f, {10, 0})));
  frames(1);
  seconds(0.25);
  EXPECT_THAT(seen, testing::ElementsAre(0));
  EXPECT_EQ(further.x(), 0);
  EXPECT_EQ(node.actionCount() + further.actionCount(), 0u);
  // Both nodes must still take new actions after the stop: 5 + 5 points.
  node.runAction(act::moveBy(0.1f, {5, 0}));
  further.runAction(act::moveBy(0.1f, {5, 0}));
  seconds(0.25);
  EXPECT_EQ(node.x() + further.x(), 10);
}

TEST_F(Actions, RunningCopiesShareWhatTheyAreMadeOfAndAreMadeWholeOnceAsTheyStart) {
  const auto held = std::make_shared<int>();
  const auto frame = [&] {
    return act::spawn(Action(std::make_unique<Counted>(0.5)),
                      act::ease(Ease::sineIn, Action(std::make_unique<Counted>(0.25))), act::call([held] {}));
  };
  const Action animation = act::forever(act::sequence(frame(), frame(), frame()));
  // Taken once the animation is built, so it includes the six motions of the original: three
  // frames with two each.
  const int made = Counted::live;
  const long calls = held.use_count();
  std::vector<Node*> figures;
  for (int i = 0; i < 100; ++i) {
    figures.push_back(&add());
    figures.back()->runAction(animation);
  }
  // A copy that has not started holds nothing of what the animation is made of.
  EXPECT_EQ(Counted::live, made);
  frames(1);
  // Each figure's copy is made whole as it starts, and its rounds after that start the same pieces over.
  EXPECT_EQ(Counted::live, made + 100 * 6);
  const int copied = Counted::copies;
  // A round takes three times 0.5 seconds, so this is two and a half rounds, in which nothing may
  // be copied.
  seconds(3.75);
  EXPECT_EQ(Counted::live, made + 100 * 6);
  EXPECT_EQ(Counted::copies, copied);
  EXPECT_EQ(held.use_count(), calls);
  for (Node* figure : figures) figure->stopAllActions();
  frames(1);
  EXPECT_EQ(Counted::live, made);
}

TEST_F(Actions, LoopsOutOfSightWaitWhereTheyStoodAndWhatEndsRunsOn) {
  ActionRunner& runner = scheduler().actions();
  Node& row = add();
  Node& figure = *row.addChild(make<Node>());
  const Action walk = act::forever(act::moveBy(1, {60, 0}));
  figure.runAction(walk);
  row.runAction(act::moveBy(1, {0, 30}));
  seconds(0.5);
  ASSERT_EQ(figure.x(), 30);

  row.setOutOfSight(true);
  EXPECT_TRUE(figure.outOfSight());
  // Just the walk waits: the row's own move is out of sight too, but it is no loop.
  EXPECT_EQ(runner.waitingCount(), 1u);
  // What comes in meanwhile takes the row's sight, and what goes elsewhere takes its new parent's.
  Node& later = *row.addChild(make<Node>());
  later.runAction(walk);
  Node& leaving = *row.addChild(make<Node>());
  leaving.runAction(walk);
  seconds(0.5);
  leaving.reparent(scene());
  EXPECT_FALSE(leaving.outOfSight());
  seconds(0.5);
  EXPECT_EQ(figure.x(), 30);
  EXPECT_EQ(later.x(), 0);
  // Back in sight for the last half second, this one has walked 30, while the one left in the row
  // has not begun.
  EXPECT_EQ(leaving.x(), 30);
  EXPECT_EQ(row.y(), 30) << "a move that ends runs on out of sight";

  row.setOutOfSight(false);
  seconds(0.25);
  EXPECT_FLOAT_EQ(figure.x(), 45);
  EXPECT_FLOAT_EQ(later.x(), 15);
  EXPECT_EQ(runner.waitingCount(), 0u);
}

TEST_F(Actions, ALoopThatWaitsOutOfSightGoesWhenItsNodeStopsItOrGoes) {
  const int before = Counted::live;
  Node& stopping = add();
  Node& going = add();
  for (Node* node : {&stopping, &going}) {
    node->runAction(act::forever(Action(std::make_unique<Counted>(0.5))));
    node->runAction(act::forever(Action(std::make_unique<Counted>(0.5))));
  }
  frames(1);
  ASSERT_GT(Counted::live, before);
  // Both ways out are tried while the loops wait: stopping them, and removing the node that has
  // them.
  stopping.setOutOfSight(true);
  going.setOutOfSight(true);
  stopping.stopAllActions();
  going.removeFromParent();
  frames(1);
  EXPECT_EQ(Counted::live, before);
  EXPECT_EQ(scheduler().actions().waitingCount(), 0u);
}

}  // namespace
}  // namespace engine
