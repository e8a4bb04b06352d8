/*
 * Runs the director and the touch dispatcher on a live scene. Touch tests put up Pads, layers that
 * write what they hear into one shared list, and compare that list in order: lower priorities come
 * first, and among equals the one that listened last. Other tests step frames through a fade
 * between scenes, convert points between the window and the design area, and count steps and clock
 * time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "platform/engine/base/clock.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/scene/layer.h"
#include "tests/support/engine/running_scene.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Stagecraft : public RunningScene {
 protected:
  // Says by claims whether it wants a touch, and can run whenTouched in the middle of a dispatch.
  // note writes its name, the finger's id and the event, as in "a1 began".
  struct Pad : Layer {
    TouchReach reachOf(const Touch& /*touch*/) const override { return {.claims = claims}; }
    void onTouchBegan(const Touch& touch) override {
      note("began", touch);
      if (whenTouched) whenTouched();
    }
    void onTouchMoved(const Touch& touch) override { note(fmt::format("moved {}", touch.delta().x), touch); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void note(std::string_view what, const Touch& touch) {
      heard->push_back(fmt::format("{}{} {}", name, touch.id, what));
    }

    char name = '?';
    bool claims = true;
    std::function<void()> whenTouched;
    std::vector<std::string>* heard = nullptr;
  };

  Pad& pad(char name, int priority = 0, Swallow swallow = Swallow::yes) {
    Pad& made = add<Pad>();
    made.name = name;
    made.heard = &heard;
    made.listenToTouches(priority, swallow);
    return made;
  }

  // The change waits for a later step, so the new scene is still pending and can be returned. The
  // handle turns false once the scene is gone.
  static Handle<Scene> request(float fadeSeconds) {
    director().replaceScene(make<Scene>(), fadeSeconds);
    return director().pendingScene();
  }

  std::vector<std::string> heard;
};

TEST_F(Stagecraft, EveryClaimantUpToTheFirstThatSwallowsGetsTheGesture) {
  // The high z does not bring this pad forward, as priority and then age decide. d lets the touch
  // through, c declines, b swallows it, and a hears nothing.
  pad('a').setZ(9);
  pad('b');
  pad('c').claims = false;
  pad('d', -1, Swallow::no);
  touchDispatcher().touchBegan(1, {10, 10});
  touchDispatcher().touchMoved(1, {15, 10});
  touchDispatcher().touchEnded(1, {15, 10});
  EXPECT_THAT(heard,
              ElementsAre("d1 began", "c1 began", "b1 began", "d1 moved 5", "b1 moved 5", "d1 ended", "b1 ended"));
}

TEST_F(Stagecraft, AskingWhereATouchWouldGoNamesTheSameClaimantsAndTellsNobody) {
  pad('a').setZ(9);
  Pad& b = pad('b');
  pad('c').claims = false;
  Pad& d = pad('d', -1, Swallow::no);
  const auto claims = touchDispatcher().reachAt({10, 10});
  std::vector<TouchDelegate*> claimants;
  for (const auto& claim : claims) claimants.push_back(claim.delegate);
  EXPECT_THAT(claimants, ElementsAre(&d, &b));
  EXPECT_THAT(heard, testing::IsEmpty());

  // A finger that is down holds its gesture; the question is of a new one.
  touchDispatcher().touchBegan(1, {10, 10});
  heard.clear();
  EXPECT_EQ(touchDispatcher().reachAt({10, 10}).size(), 2u);
  touchDispatcher().touchEnded(1, {10, 10});
  EXPECT_THAT(heard, ElementsAre("d1 ended", "b1 ended"));
}

TEST_F(Stagecraft, DelegatesComeAndGoDuringADispatchAndFingersKeepTheirOwn) {
  pad('a');
  Pad& doomed = pad('b');
  Pad& first = pad('c', 0, Swallow::no);
  // c is the newest, so it is told first and changes the list under the dispatch. b is gone before
  // its turn and a gets finger 1; n comes too late for that one and takes finger 2. c has left and
  // hears no end.
  first.whenTouched = [&] {
    doomed.removeFromParent();
    first.removeFromParent();
    pad('n');
  };
  touchDispatcher().touchBegan(1, {});
  frames(1);
  touchDispatcher().touchBegan(2, {});
  touchDispatcher().touchEnded(1, {});
  touchDispatcher().touchEnded(2, {});
  EXPECT_THAT(heard, ElementsAre("c1 began", "a1 began", "n2 began", "a1 ended", "n2 ended"));
}

// A long list of rows that listen, left and rebuilt within one frame.
TEST_F(Stagecraft, PadsAddedAndRemovedByTheHundredKeepLowerPrioritiesAndTheNewestFirst) {
  struct Listening {
    Pad* pad;
    int priority;
    int age;
  };
  std::vector<Listening> listening;
  int age = 0;
  auto addPad = [&](int priority) {
    Pad& made = pad('r', priority, Swallow::no);
    listening.push_back({&made, priority, age++});
  };
  // One whose owner ends without taking it away, and which comes back later.
  Pad& borrowed = add<Pad>();
  borrowed.heard = &heard;
  auto lender = std::make_unique<Object>();
  touchDispatcher().add(*lender, borrowed, 0, Swallow::no);
  lender.reset();
  for (int index = 0; index < 300; ++index) addPad(index % 3 - 1);

  for (std::size_t index = 0; index < listening.size(); index += 4) listening[index].pad->removeFromParent();
  std::erase_if(listening, [](const Listening& entry) { return !entry.pad->alive(); });
  for (std::size_t index = 1; index < listening.size(); index += 5) {
    // Listening again counts as new: the pad moves ahead of its equals, so its age is renewed.
    listening[index].pad->listenToTouches(listening[index].priority, Swallow::no);
    listening[index].age = age++;
  }
  for (int index = 0; index < 100; ++index) addPad(1 - index % 3);
  touchDispatcher().add(borrowed, borrowed, -1, Swallow::no);

  std::ranges::sort(listening, [](const Listening& one, const Listening& other) {
    return one.priority != other.priority ? one.priority < other.priority : one.age > other.age;
  });
  std::vector<TouchDelegate*> expected{&borrowed};
  for (const Listening& entry : listening) expected.push_back(entry.pad);
  EXPECT_EQ(touchDispatcher().delegates(), expected);
  touchDispatcher().touchBegan(1, {});
  EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(Stagecraft, AFadeRunsTheLastRequestWithTouchesOffAndThenTheNextOne) {
  const Handle<Scene> old = &scene();
  pad('a');
  touchDispatcher().touchBegan(1, {});
  const Handle<Scene> overruled = request(0);
  const Handle<Scene> incoming = request(0.5f);
  int ticks = 0;
  incoming->everyFrame("count", [&] { ++ticks; });
  EXPECT_EQ(old, &scene());

  // The first frame takes up the request and the fade runs for the other 10 of its 30 frames. The
  // old scene is still shown while the incoming one already ticks.
  frames(11);
  touchDispatcher().touchBegan(2, {});
  EXPECT_THAT(heard, ElementsAre("a1 began", "a1 cancelled"));
  EXPECT_FALSE(overruled);
  EXPECT_EQ(old, director().shownScene());
  EXPECT_EQ(ticks, 10);

  const Handle<Scene> next = request(0);
  // Now 15 of the 30 fade frames are over: it is fully dark and the incoming scene is the one
  // shown. The request just made waits until the fade ends.
  frames(5);
  EXPECT_EQ(director().fadeDarkness(), 1);
  EXPECT_EQ(incoming, director().shownScene());
  frames(15);
  EXPECT_FALSE(director().isFading());
  EXPECT_FALSE(old);
  EXPECT_FALSE(incoming);
  EXPECT_EQ(next, &scene());
  EXPECT_TRUE(touchDispatcher().isEnabled());
}

TEST_F(Stagecraft, TheDesignAreaFillsTheWindowAndIsCroppedEvenly) {
  // The larger ratio fills the window: 1280 / 640 is 2, and 2000 / 1136 is less. At 2 the window
  // shows 1000 of the 1136 points, so 68 go on either side. Frame points count from the top and
  // world points from the bottom, so y turns over.
  director().setFrameSize({2000, 1280});
  director().setDesignSize({1136, 640});
  EXPECT_EQ(director().visibleRect(), (Rect{{68, 0}, {1000, 640}}));
  EXPECT_EQ(director().frameToWorld({0, 0}), (Point{68, 640}));
  EXPECT_EQ(director().worldToFrame({568, 0}), (Point{1000, 1280}));
}

TEST_F(Stagecraft, StepsSixtyTimesASecondOnAnyDisplayAndOnlyTheClockMovesInAPause) {
  for (const int refreshRate : {30, 144}) {
    int stepped = 0;
    // advance returns the steps it took, about two per frame at 30 Hz and often none at 144 Hz.
    // Rounding may leave one step over at the end.
    for (int i = 0; i < refreshRate * 10; ++i) stepped += director().advance(1.0 / refreshRate);
    EXPECT_NEAR(stepped, 600, 1);
  }

  // The half shows that now gives whole seconds: 1000.5 + 2 reads as 1002.
  wallClock().set(1000.5);
  add().everyFrame("never", [] { FAIL(); });
  director().pause();
  seconds(2);
  EXPECT_EQ(wallClock().now(), 1002);
}

}  // namespace
}  // namespace engine
