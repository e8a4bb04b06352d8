/*
 * Drives a running scene through its node tree: where points land, in what order children stand
 * and leave, who owns a removed node, and when timers and actions run. The fixture supplies the
 * scene and the scheduler, and a test moves time on with frames() or seconds(), at sixty frames to
 * the second. Where order matters, events go into a journal as they happen, so one comparison
 * checks both what ran and when. In the worked coordinates y points up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <thread>

#include "platform/engine/action/action_runner.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/scene/layer.h"
#include "platform/engine/scene/scheduler.h"
#include "tests/support/engine/running_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Nodes = RunningScene;
using Journal = std::vector<std::string>;

MATCHER_P2(IsNear, x, y, "") { return distance(arg, Point{static_cast<float>(x), static_cast<float>(y)}) < 0.01f; }

// Writes its stage events to a journal held by reference, so the journal must outlive the last
// event of the node.
struct Witness : Node {
  Witness(Journal& book, std::string title) : journal(book), name(std::move(title)) {}
  void onEnter() override { journal.push_back(name + " enters"); }
  void onExit() override { journal.push_back(name + " exits"); }
  void onCleanUp() override { journal.push_back(name + " cleans up"); }

  Journal& journal;
  std::string name;
};

TEST(NodeSpaces, FollowAnchorScaleAndClockwiseRotationOnADetachedTree) {
  const auto parent = make<Node>();
  parent->setSize({100, 50});
  parent->setAnchor(anchor::centre);
  parent->setPosition(200, 300);
  Node* child = parent->addChild(make<Node>());
  child->setPosition(100, 25);
  // The centre anchor puts the parent's corner at (200 - 50, 300 - 25) = (150, 275), and the
  // child's (100, 25) is added to that.
  EXPECT_THAT(child->toWorld({}), IsNear(250, 300));

  parent->setScale(-2, 1);
  // The child is 50 right of the anchor, so a scale of -2 puts it 100 left. The mirrored box still
  // has a positive width.
  EXPECT_THAT(child->toWorld({}), IsNear(100, 300));
  EXPECT_EQ(parent->boundingBox(), (Rect{{100, 275}, {200, 50}}));

  parent->setScale(2);
  parent->setRotation(450);
  EXPECT_EQ(parent->rotation(), 450);
  // 450 degrees turns like 90 but is reported unreduced. The offset (50, 0) doubles to (100, 0)
  // and turns clockwise to (0, -100), hence (200, 200).
  EXPECT_THAT(child->toWorld({}), IsNear(200, 200));
  EXPECT_THAT(child->toLocal({200, 180}), IsNear(10, 0));

  parent->setScale(0);
  // A scale of zero has no inverse. Even the point where the node stands must map outside its box,
  // so a node shrunk to nothing contains no such point.
  EXPECT_FALSE((Rect{{}, parent->size()}).contains(parent->toLocal({200, 300})));
}

TEST(NodeSpaces, ASkewSlantsTheNodeUntilItIsTakenBack) {
  const auto node = make<Node>();
  node->setPosition(5, 0);
  node->setSkew({45, 0});
  // At 45 degrees the tangent is 1, so x gains the whole of y: (0, 10) becomes (10, 10), then the
  // position adds 5.
  EXPECT_THAT(node->toWorld({0, 10}), IsNear(15, 10));
  node->setSkew({0, 45});
  EXPECT_THAT(node->toWorld({10, 0}), IsNear(15, 10));
  node->setSkew({});
  EXPECT_EQ(node->skew(), Point{});
  EXPECT_THAT(node->toWorld({10, 10}), IsNear(15, 10));
}

TEST(NodeSpaces, ALayerStandsByItsCornerButScalesAboutItsCentre) {
  const auto layer = make<Layer>();
  layer->setPosition(10, 20);
  EXPECT_EQ(layer->worldBox(), (Rect{{10, 20}, {960, 640}}));
  layer->setScale(0.5f);
  // The centre stays at (10 + 480, 20 + 320) = (490, 340), and half of the halved size, (240,
  // 160), is taken from it.
  EXPECT_EQ(layer->worldBox(), (Rect{{250, 180}, {480, 320}}));
}

TEST_F(Nodes, ChildrenStandByZThenArrivalAndTheFirstOfATagIsFound) {
  Node* a = scene().addChild(make<Node>(), 1, 7);
  Node* b = scene().addChild(make<Node>(), -1);
  Node* c = scene().addChild(make<Layer>(), 1, 7);
  EXPECT_THAT(scene().children(), ElementsAre(b, a, c));
  EXPECT_EQ(scene().childByTag(7), a);
  // The tag picks the first child and its type is checked afterwards, so the plain node a hides
  // the layer c.
  EXPECT_EQ(scene().childByTag<Layer>(7), nullptr);
  // A changed z counts as a new arrival, so b goes behind those already at 1.
  b->setZ(1);
  EXPECT_THAT(scene().children(), ElementsAre(a, c, b));
}

TEST_F(Nodes, ARemovedNodeStopsAtOnceButItsMemoryLastsTheFrame) {
  const std::size_t before = Node::liveCount();
  Journal journal;
  auto screen = make<Witness>(journal, "screen");
  const Handle<Node> button = screen->addChild(make<Witness>(journal, "button"));
  button->everyFrame("tick", [&] { journal.push_back("tick"); });
  Witness* shown = scene().addChild(std::move(screen));
  // The action removes the node that runs it and then reads its name, which needs the memory to
  // last. The second step must not run.
  shown->runAction(act::sequence(act::call([&] {
                                   shown->removeFromParent();
                                   journal.push_back(shown->name + " carries on");
                                 }),
                                 act::call([&] { journal.push_back("next step"); })));
  frames(1);

  EXPECT_THAT(journal, ElementsAre("screen enters", "button enters", "screen exits", "screen cleans up", "button exits",
                                   "button cleans up", "screen carries on"));
  EXPECT_FALSE(button);
  EXPECT_EQ(Node::liveCount(), before);
  EXPECT_EQ(scheduler().timerCount(), 0);
}

// What is taken out of a removed tree, while its memory lasts, goes when its new owner lets go of it: not with the
// frame, and not twice.
TEST_F(Nodes, WhatIsTakenOutOfARemovedTreeGoesWithItsNewOwner) {
  const std::size_t before = Node::liveCount();
  Node* screen = scene().addChild(make<Node>());
  Node* kept = screen->addChild(make<Node>());
  Node* keptsChild = kept->addChild(make<Node>());
  Node* dropped = screen->addChild(make<Node>());
  dropped->addChild(make<Node>());
  Node* moved = screen->addChild(make<Node>());
  Node* other = screen->addChild(make<Node>());
  screen->removeFromParent();

  Node& keeper = *scene().addChild(make<Node>());
  keeper.addChild(kept->detach());
  // Freed here together with its child, so the end of the frame must not free it again.
  dropped->detach().reset();
  // Back into the removed tree, under another node of it: it goes with the frame after all.
  other->addChild(moved->detach());
  frames(1);

  EXPECT_EQ(kept->parent(), &keeper);
  EXPECT_EQ(keptsChild->parent(), kept);
  EXPECT_THAT(kept->children(), ElementsAre(keptsChild));
  EXPECT_FALSE(kept->alive());
  // The three are keeper, kept and its child. For alive() the removal is final, even though kept
  // stands in the scene again.
  EXPECT_EQ(Node::liveCount(), before + 3);

  keeper.removeFromParent();
  frames(1);
  EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Nodes, EmptyingAParentTakesItsChildrenInTurnAsRemovingEachWould) {
  struct Hooked : Witness {
    using Witness::Witness;
    void onExit() override {
      Witness::onExit();
      if (atExit) atExit();
    }
    void onCleanUp() override {
      Witness::onCleanUp();
      if (atCleanUp) atCleanUp();
    }
    std::function<void()> atExit, atCleanUp;
  };
  Journal journal;
  Node& parent = add();
  std::vector<Hooked*> children;
  for (const char* name : {"a", "b", "c", "d"}) children.push_back(parent.addChild(make<Hooked>(journal, name)));
  journal.clear();
  // One that goes sees those after it still there, and may take a later one or bring a new one in front of it all.
  children[1]->atExit = [&] {
    journal.push_back(fmt::format("{} left", parent.childCount()));
    children[3]->removeFromParent();
    parent.addChild(make<Hooked>(journal, "e"), -1);
  };
  // Or empty the parent itself.
  children[2]->atCleanUp = [&] { parent.removeAllChildren(); };

  // While it exits, b still counts itself, so with c and d it sees three. Emptying goes on from b
  // to c although e was put in front, and the nested call in c's clean-up takes e without taking c
  // twice.
  parent.removeAllChildren();
  EXPECT_THAT(journal, ElementsAre("a exits", "a cleans up", "b exits", "3 left", "d exits", "d cleans up", "e enters",
                                   "b cleans up", "c exits", "c cleans up", "e exits", "e cleans up"));
  EXPECT_EQ(parent.childCount(), 0u);
  Node* next = parent.addChild(make<Node>(), 0, 5);
  EXPECT_THAT(parent.children(), ElementsAre(next));
  EXPECT_EQ(parent.childByTag(5), next);
}

TEST_F(Nodes, ChildrenTakenFromEitherEndOrBetweenLeaveTheOthersInTheirOrder) {
  Node& parent = add();
  std::vector<Node*> kids;
  for (int tag = 0; tag < 8; ++tag) kids.push_back(parent.addChild(make<Node>(), 0, tag));
  for (const int gone : {0, 1, 7, 4}) kids[gone]->removeFromParent();
  Node* early = parent.addChild(make<Node>(), -1, 10);
  Node* late = parent.addChild(make<Node>(), 0, 11);
  kids[5]->setZ(-2);
  EXPECT_THAT(parent.children(), ElementsAre(kids[5], early, kids[2], kids[3], kids[6], late));
  EXPECT_EQ(parent.childByTag(3), kids[3]);
  EXPECT_EQ(parent.childByTag(1), nullptr);

  // Each in turn from the first, then a new one.
  for (Node* child : parent.children()) {
    child->removeFromParent();
    EXPECT_EQ(parent.childByTag(child == late ? 0 : 11), child == late ? nullptr : late);
  }
  EXPECT_EQ(parent.childCount(), 0u);
  Node* next = parent.addChild(make<Node>(), 0, 12);
  EXPECT_THAT(parent.children(), ElementsAre(next));
}

TEST_F(Nodes, ADetachedNodeWaitsAndGoesOnUnderItsNewParent) {
  Node& mover = add();
  mover.runAction(act::moveBy(1, {60, 0}));
  // Sixty points in a second are one point a frame, so the ten frames spent detached would show as
  // ten points too many.
  frames(10);
  Owned<Node> held = mover.detach();
  frames(10);
  EXPECT_THAT(mover.position(), IsNear(10, 0));

  Node* holder = add().addChild(std::move(held))->parent();
  holder->reparent(mover);  // into its own subtree: refused
  frames(10);
  EXPECT_THAT(mover.position(), IsNear(20, 0));
}

TEST_F(Nodes, TimersFireFromTheNextFrameAndAtMostOnceAFrame) {
  Node& node = add();
  Journal journal;
  node.every("slow", 0.5f, [&] { journal.push_back("replaced"); });
  node.every("slow", 0.5f, [&](float elapsed) { journal.push_back(fmt::format("{:.2f}", elapsed)); });
  // The timer is set while the first frame is running, so even a delay of 0 waits for the second.
  node.runAction(act::call([&] { node.after("once", 0, [&] { journal.push_back("once"); }); }));
  frames(1);
  EXPECT_THAT(journal, ElementsAre());
  frames(59);
  EXPECT_THAT(journal, ElementsAre("once", "0.50", "0.50"));

  journal.clear();
  // One frame now lasts 120 / 60 = 2 seconds. Four periods of 0.5 pass, but the timer fires once
  // and is told the whole time.
  scheduler().setTimeScale(120);
  frames(1);
  EXPECT_THAT(journal, ElementsAre("2.00"));
}

TEST_F(Nodes, ATimerMayRearmItselfAndCancelOthers) {
  Object owner;
  int calls = 0;
  std::function<void()> rearm = [&] {
    ++calls;
    scheduler().unschedule(owner, "victim");
    scheduler().after(owner, "self", 0, rearm);
  };
  scheduler().after(owner, "self", 0, rearm);
  // Set after "self", so it is cancelled before its turn in the first frame. A timer rearmed with
  // 0 waits for the next frame, which makes three calls in three frames.
  scheduler().everyFrame(owner, "victim", [] { FAIL(); });
  frames(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(Nodes, RowsThatShareATimersNameKeepTheirOwnAndFireInTheOrderTheyWereSet) {
  Journal journal;
  std::vector<Node*> rows;
  for (int row = 0; row < 6; ++row) {
    rows.push_back(&add());
    rows.back()->every("tick", 0, [&journal, row] { journal.push_back(fmt::format("{}", row)); });
  }
  rows[4]->unscheduleAll();
  rows[1]->unschedule("tick");
  rows[3]->removeFromParent();
  // Setting the name again replaces the old timer and puts it last, behind rows 2 and 5.
  rows[0]->every("tick", 0, [&journal] { journal.push_back("0 again"); });
  EXPECT_TRUE(rows[2]->isScheduled("tick"));
  EXPECT_FALSE(rows[1]->isScheduled("tick"));
  frames(1);
  EXPECT_THAT(journal, ElementsAre("2", "5", "0 again"));
  EXPECT_EQ(scheduler().timerCount(), 3);

  rows[5]->removeFromParent();
  rows[2]->unscheduleAll();
  frames(1);
  EXPECT_EQ(scheduler().timerCount(), 1);
  EXPECT_TRUE(rows[0]->isScheduled("tick"));
}

TEST_F(Nodes, WhatIsStillToComeIsToldApartFromWhatGoesOnForEver) {
  const ActionRunner& actions = scheduler().actions();
  Node& entering = add();
  entering.runAction(act::moveBy(0.5f, {10, 0}));
  add().runAction(act::moveBy(3, {0, 10}));
  add().runAction(act::forever(act::rotateBy(1, 360)));
  Owned<Node> offStage = make<Node>();
  offStage->runAction(act::delay(1));
  add().every("clock", 0.1f, [] {});
  entering.after("late", 2, [] {});
  entering.after("soon", 1, [] {});
  // Counted are the moves of 0.5 and 3 seconds. The endless turn does not count, nor does the
  // delay of a node that is not in the scene.
  EXPECT_EQ(actions.endingCount(), 2);
  EXPECT_EQ(actions.endingCount(1), 1) << "the long drift ends later";
  EXPECT_DOUBLE_EQ(scheduler().soonestOnce(), 1);

  seconds(0.5);
  EXPECT_EQ(actions.endingCount(), 1);
  EXPECT_EQ(actions.endingCount(2), 0);
  EXPECT_EQ(actions.endingCount(2.5), 1);
  EXPECT_NEAR(scheduler().soonestOnce(), 0.5, 1e-4);
  Owned<Node> leaving = entering.detach();
  EXPECT_EQ(scheduler().soonestOnce(), std::numeric_limits<double>::infinity()) << "a node off stage waits";
}

TEST_F(Nodes, AWorkerReachesTheMainThreadThroughTheQueue) {
  std::thread::id ranOn;
  // The queue is fetched on the test's own thread, while the lambda is built, so the worker
  // touches nothing of the scheduler but its queue.
  std::thread([&, queue = scheduler().mainThread()] {
    queue.post([&] { ranOn = std::this_thread::get_id(); });
  }).join();
  frames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace engine
