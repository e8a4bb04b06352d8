// Where the tutorial's hands point, in each window that the game is laid out for: a newcomer plays the tutorial by
// touch, and at every step that points, the hand's finger is on the node that the step names, the hand is wholly in the
// window, a finger there presses that node, and neither the guide nor its word covers that node, nor what the step
// speaks of, at a step that talks too. The same holds for the helper's guide and for the result's next-stage tip.

#include <fmt/format.h>

#include <span>

#include "battle/battle_layer.h"
#include "client/client.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "platform/engine/scene/director.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/home/tutorial/task_guide_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/home/tutorial/teach_pointer.h"
#include "screens/home/tutorial/teach_steps.h"
#include "tests/flows/touch_reach.h"
#include "tests/support/game/first_screens.h"

namespace {

/// A step of the walk: one tapped anywhere, or one that waits for a drag on the screen below.
struct Step {
  std::string_view file;
  const char* dragFrom = nullptr;
  const char* dragTo = nullptr;
};

constexpr Step walk[] = {
    {"teach1_01.map"},
    {"teach1_02.map"},
    {"teach1_04_2.map"},
    {"teach1_05.map"},
    {"teach1_05_2.map", "bag_1", "area_role"},
    {"teach1_06.map"},
    {"teach2_01.map"},
    {"teach2_01_2.map"},
    {"teach2_02.map"},
    {"teach2_02_2.map"},
    {"teach2_03.map"},
    {"teach2_03_2.map"},
    // the first fight, and its new level, come between these
    {"teach2_05.map"},
    {"teach3_01.map"},
    {"teach3_02.map"},
    {"teach3_02_2.map"},
    {"teach3_03.map"},
    {"teach3_03_2.map", "skill_icon4", "skill_equ0"},
    {"teach3_04.map"},
    {"teach4_01.map"},
    {"teach4_01_2.map"},
    {"teach4_02.map"},
    {"teach4_02_2_1.map"},
    {"teach4_02_4.map"},
    {"teach4_04.map"},
    {"teach4_05.map"},
    {"teach4_06.map"},
    {"teach5_01.map"},
    {"teach5_02.map"},
};

/// Every drawn box under the node, the node's own among them.
void collectBoxes(const Node& node, std::vector<Rect>& boxes) {
  if (!node.visible()) return;
  if (!node.worldBox().empty()) boxes.push_back(node.worldBox());
  for (const Node* child : node.children()) collectBoxes(*child, boxes);
}

std::string boxText(const Rect& box) {
  return fmt::format("[{}, {}] to [{}, {}]", box.minX(), box.minY(), box.maxX(), box.maxY());
}

/// Neither the overlay's guide nor its word covers any of the nodes of the screen that names the first.
void expectUncovered(UILayer& overlay, const std::vector<std::string_view>& uncovered) {
  ASSERT_FALSE(uncovered.empty());
  UILayer* screen = screenBelowNaming(overlay, uncovered.front());
  ASSERT_NE(screen, nullptr) << uncovered.front();
  std::vector<Rect> guide;
  ASSERT_NE(overlay.find("guide"), nullptr);
  collectBoxes(*overlay.find("guide"), guide);
  ASSERT_FALSE(guide.empty());
  for (const std::string_view other : uncovered) {
    const Node* node = screen->find(other);
    ASSERT_NE(node, nullptr) << other;
    for (const Rect& box : guide) {
      EXPECT_FALSE(box.intersects(node->worldBox()))
          << other << " " << boxText(node->worldBox()) << " under the guide's " << boxText(box);
    }
  }
}

/// A finger where the hand points, past the overlay, which hands its own taps down to the node, presses the node: its
/// own area, or, for a node of a list's row, the row's.
void expectFingerPresses(UILayer& overlay, const Node& pointer, const UILayer& screen, std::string_view name) {
  const Point fingertip = pointer.worldBox().centre();
  const bool overlayTakesTouches = overlay.touchEnabled();
  overlay.setTouchEnabled(false);
  const TouchRect* pressed = touchReach::pressedAt(fingertip);
  const std::string taker = touchReach::whatTakes(fingertip);
  overlay.setTouchEnabled(overlayTakesTouches);
  const auto isPressed = [&](const Node* node) { return pressed && pressed->node() == node; };
  bool reached = false;
  for (const Node* node = screen.find(name); node && node != &screen && !reached; node = node->parent()) {
    reached = isPressed(node);
  }
  EXPECT_TRUE(reached) << name << ": a finger at the hand's point, " << fingertip.x << "," << fingertip.y
                       << ", reaches " << taker;
}

/// The hand of the overlay points at the node, a finger there presses it, and the guide leaves the node and the others
/// uncovered.
void expectPointedAt(UILayer& overlay, std::string_view name, std::vector<std::string_view> uncovered) {
  SCOPED_TRACE(fmt::format("{} pointing at {}", overlay.layoutName(), name));
  UILayer* screen = screenBelowNaming(overlay, name);
  ASSERT_NE(screen, nullptr);
  const Rect target = screen->find(name)->worldBox();
  const Node* pointer = overlay.find("hand") ? overlay.find("hand") : overlay.find("btn_flag");
  ASSERT_NE(pointer, nullptr);
  const Rect hand = pointer->children().front()->worldBox();
  EXPECT_TRUE(hand.contains(target.centre())) << "hand " << boxText(hand) << ", node " << boxText(target);
  expectFingerPresses(overlay, *pointer, *screen, name);
  const Rect window = engine::director().visibleRect();
  EXPECT_TRUE(hand.minX() >= window.minX() && hand.maxX() <= window.maxX() && hand.minY() >= window.minY() &&
              hand.maxY() <= window.maxY())
      << "hand " << boxText(hand) << ", window " << boxText(window);
  uncovered.insert(uncovered.begin(), name);
  expectUncovered(overlay, uncovered);
}

/// The step's hand is on its node, and its guide leaves that and what the step speaks of in view.
void expectStepPlaced(TeachLayer& overlay) {
  const std::span<const std::string_view> spoken = overlay.describedNodes();
  const std::vector<std::string_view> described(spoken.begin(), spoken.end());
  if (!overlay.pointedNode().empty()) return expectPointedAt(overlay, overlay.pointedNode(), described);
  SCOPED_TRACE(overlay.layoutName());
  if (!described.empty()) expectUncovered(overlay, described);
}

class TutorialPointers : public FirstScreens, public testing::WithParamInterface<Size> {
 protected:
  TutorialPointers() : FirstScreens(sandbox::Player::New) {}

  void takeStep(const Step& step) {
    ASSERT_TRUE(waitUntil([&] {
      const TeachLayer* overlay = shown<TeachLayer>();
      return overlay && overlay->layoutName() == step.file;
    })) << "waiting for "
        << step.file << "; on screen:\n"
        << sandbox::describeTree();
    // Long enough for the screen below to settle its nodes, and for its entrance.
    wait(1);
    TeachLayer* overlay = shown<TeachLayer>();
    expectStepPlaced(*overlay);
    if (step.dragFrom) {
      drag(step.dragFrom, step.dragTo);
    } else {
      tap(overlay);
    }
    settle();
  }

  void leaveFight() {
    ASSERT_TRUE(waitUntil([] { return shown<BattleLayer>() && sandbox::named("btn_close"); }, 180));
    wait(2);
  }
};

TEST_P(TutorialPointers, EveryHandIsOnItsNodeAndNoGuideCoversIt) {
  createRole(GetParam());
  for (const Step& step : walk) {
    takeStep(step);
    if (step.file == "teach2_03_2.map") {
      leaveFight();
      tap("btn_close");
      settle();
      ASSERT_TRUE(waitUntil([] { return sandbox::named("btn_confirm") != nullptr; }));
      confirmNewLevels();
    }
    if (HasFatalFailure()) return;
  }

  // The task leads on to the next stage, whose result offers the next one after it.
  ASSERT_TRUE(waitUntil([] { return sandbox::named("btn_level2") != nullptr; }));
  tap("btn_level2");
  settle();
  leaveFight();
  TaskGuideLayer* tip = shown<TaskGuideLayer>();
  ASSERT_NE(tip, nullptr);
  expectPointedAt(*tip, "btn_next", {"btn_replay", "btn_close"});
}

/// The veteran, who has just opened the boss rooms with the fight that ends the first chapter.
class BossRoomGuidePointer : public Game, public testing::WithParamInterface<Size> {};

TEST_P(BossRoomGuidePointer, TheHandIsOnTheFirstBossOfTheWorldMap) {
  signIn(GetParam());
  model().tutorial.teachStatus = teach::finished;
  DataBase::saveTeachTeamAtlas(client().session.iCurUid, 1);
  setVariables({{"atlas", 200}});
  open(SceneId::Atlas, SceneId::None, MapEntry::Plain);
  ASSERT_TRUE(waitUntil([] {
    const TeachLayer* overlay = shown<TeachLayer>();
    return overlay && overlay->layoutName() == "teach_team_atlas_02.map";
  }));
  wait(1);
  expectPointedAt(*shown<TeachLayer>(), "boss0", {});
}

/// The veteran, for whom the helper's guide is armed, as the end of the tutorial leaves it.
class HelperGuidePointers : public Game, public testing::WithParamInterface<Size> {};

TEST_P(HelperGuidePointers, TheHandsAreOnTheHelperAndItsQuestionOnEnergy) {
  signIn(GetParam());
  DataBase::saveTeachHelper(client().session.iCurUid, true);
  open(SceneId::Home);
  for (const std::string_view step : {"teach_helper.map", "teach_energy.map"}) {
    ASSERT_TRUE(waitUntil([&] {
      const TeachLayer* overlay = shown<TeachLayer>();
      return overlay && overlay->layoutName() == step;
    })) << "waiting for "
        << step << "; on screen:\n"
        << sandbox::describeTree();
    wait(1);
    TeachLayer* overlay = shown<TeachLayer>();
    expectStepPlaced(*overlay);
    if (step == "teach_helper.map") tap("btn_flag");
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(, HelperGuidePointers, testing::Values(Size{960, 640}, Size{1136, 640}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

INSTANTIATE_TEST_SUITE_P(, BossRoomGuidePointer, testing::Values(Size{960, 640}, Size{1136, 640}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

INSTANTIATE_TEST_SUITE_P(, TutorialPointers, testing::Values(Size{960, 640}, Size{1136, 640}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
