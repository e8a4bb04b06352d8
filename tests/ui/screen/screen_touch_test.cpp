/*
 * Drives a UILayer with simulated fingers and checks which touch area answers, how the pressed
 * look comes and goes, and how areas follow their nodes. Handlers write names into calls, which
 * gathers over a whole test unless cleared, so an expectation lists the taps in the order they
 * fired. Tests of effects and coasting let frames pass between touches, since these run over time.
 */
#include <fmt/format.h>

#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "tests/ui/hand_made_layouts.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A layout counts y down from the top of the 640 high stage while touches count it up from the
// bottom, so a button laid out at 100, 100 is touched at 100, 540.
constexpr Point onA{100, 540}, onB{300, 540}, onNothing{700, 100};
constexpr Color dark{128, 128, 128};

class ScreenTouch : public HandMadeLayouts {
 protected:
  UILayer& twoButtons(TapEffect effect = TapEffect::Darken) {
    UILayer& screen = open(button("a", 100, 100, int(effect)) + button("b", 300, 100, int(effect)));
    screen.onTap("a", note("a"));
    screen.onTap("b", note("b"));
    return screen;
  }
};

// The press moves from a to b with the finger, but empty ground takes nothing away: b stays the
// pressed area, so lifting at onNothing still fires it.
TEST_F(ScreenTouch, SlidingMovesThePressAndLiftingAnywhereFiresTheLastArea) {
  UILayer& screen = twoButtons();
  press(onA);
  EXPECT_EQ(screen.node("a")->color(), dark);
  slide(onB);
  EXPECT_EQ(screen.node("a")->color(), engine::color::white);
  EXPECT_EQ(screen.getSeletedcreate(), screen.node("b"));
  slide(onNothing);
  lift(onNothing);
  EXPECT_THAT(calls, ElementsAre("b"));
  EXPECT_EQ(screen.node("b")->color(), engine::color::white);
}

// The limit lies between 10 points, which still tap, and 11, which do not. Three steps of -3 make
// 9 and tap. Six steps of 3 reach 18, and sliding home to onA does not bring that tap back: the
// farthest point counts, not the last.
TEST_F(ScreenTouch, OnlyAFingerThatEndsBeyondTheThresholdFromWhereItCameDownCancelsATap) {
  twoButtons().setMoveCancelsTap(true);
  struct Case {
    float step;
    int steps;
    bool taps;
  };
  // A slow drag goes far in small steps; a finger that wanders back still went far.
  for (const Case& gesture : {Case{11, 1, false}, Case{10, 1, true}, Case{3, 6, false}, Case{-3, 3, true}}) {
    calls.clear();
    press(onA);
    Point at = onA;
    for (int step = 0; step < gesture.steps; ++step) slide(at += Point{gesture.step, 0});
    if (gesture.step == 3) slide(at = onA);
    lift(at);
    EXPECT_EQ(!calls.empty(), gesture.taps) << gesture.step << " x " << gesture.steps;
  }
}

// A second finger, a cool down and a cancelled touch are tried in turn. "a" comes from the first
// finger's own lift, "b" from the last tap.
TEST_F(ScreenTouch, IgnoredTouchesNeverFireTheAreaThatWasTappedBefore) {
  UILayer& screen = twoButtons();
  press(onA);
  press(onB, 1);
  lift(onB, 1);
  EXPECT_THAT(calls, IsEmpty());
  lift(onA);

  screen.startCoolDown(0.5f);
  tap(onB);
  seconds(0.6);
  press(onA);
  engine::touchDispatcher().cancelTouches();
  EXPECT_EQ(screen.node("a")->color(), engine::color::white);
  tap(onB);
  EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(ScreenTouch, APopUpKeepsTouchesFromTheScreenBelowUnlessToldOtherwise) {
  UILayer& below = twoButtons();
  UILayer& popUp = open("", 200, 200);
  // Tells whether onA fires the button below, and checks that reachAt foretold it. The question
  // has to come before the tap, because a tap may close the pop up and change the answer.
  const auto reachesBelow = [&] {
    // Asking where a touch would go answers as the finger finds.
    const auto claims = engine::touchDispatcher().reachAt(onA);
    const bool asked = !claims.empty() && claims.front().part == below.getTouch(below.node("a"));
    calls.clear();
    tap(onA);
    EXPECT_EQ(asked, !calls.empty());
    return !calls.empty();
  };
  EXPECT_FALSE(reachesBelow());
  popUp.setSwallowTouches(false);
  EXPECT_TRUE(reachesBelow());
  popUp.setSwallowTouches(true);
  popUp.setValidRect({{400, 0}, {200, 640}});
  EXPECT_TRUE(reachesBelow());

  // The point 480, 320 is the middle of the stage and inside the pop up, which stays open. The tap
  // at onA then closes it and is used up by that, so the button below hears nothing.
  popUp.setCloseOnOutsideTouch(true);
  tap(Point{480, 320});
  EXPECT_TRUE(popUp.alive());
  EXPECT_FALSE(reachesBelow());
  EXPECT_FALSE(popUp.alive());
}

TEST_F(ScreenTouch, APopUpThatCannotBeSeenKeepsNoTouches) {
  twoButtons();
  open("", 200, 200).setVisible(false);
  tap(onA);
  Node* hidden = scene().addChild(make<Node>());
  hidden->setVisible(false);
  auto covered = createScreen<UILayer>();
  ASSERT_TRUE(covered->initLayerWithMapFile(writeLayout("", 200, 200)));
  hidden->addChild(std::move(covered));
  tap(onB);
  EXPECT_THAT(calls, ElementsAre("a", "b"));
}

// Before the sort the area added first wins, so "low" answers. After it the higher tag goes first,
// and "high" precedes "twin" at equal tag 5, as it was added earlier. Disabling "high" and hiding
// "twin" then pass the touch down one at a time.
TEST_F(ScreenTouch, OverlappingAreasGoByOrderThenByTagAndSkipTheHiddenAndDisabled) {
  UILayer& screen =
      open(button("low", 100, 100, 0, 1) + button("high", 100, 100, 0, 5) + button("twin", 100, 100, 0, 5));
  for (const char* name : {"low", "high", "twin"}) screen.onTap(name, note(name));
  tap(onA);
  screen.resortTouchPriority();
  tap(onA);
  screen.setEnabled("high", false);
  EXPECT_TRUE(Utility::isSpriteGray(screen.node("high")));
  tap(onA);
  screen.setVisible("twin", false);
  tap(onA);
  screen.setEnabled("high", true);
  EXPECT_FALSE(Utility::isSpriteGray(screen.node("high")));
  screen.removeTouchRect(5);
  screen.setVisible("twin", true);
  tap(onA);
  EXPECT_THAT(calls, ElementsAre("low", "high", "twin", "low", "low"));
}

TEST_F(ScreenTouch, AreasFollowTheirNodesEvenWhileTheScreenIsScaledAway) {
  UILayer& screen = twoButtons();
  screen.setTouchRectWithOffset("a", 15);
  screen.node("a")->setX(600);
  screen.setScale(0);
  // The 100 by 60 button widened by 15 on each side gives 130 by 90 about its new centre 600,
  // -100, so the corner is 600 - 65, -100 - 45. The rect is in the screen's own space, which a
  // scale of 0 leaves alone. Asking twice must not add the offset twice.
  EXPECT_EQ(screen.getTouch(screen.node("a"))->rect, (Rect{{535, -145}, {130, 90}}));
  EXPECT_EQ(screen.getTouch(screen.node("a"))->rect, (Rect{{535, -145}, {130, 90}}));

  screen.showTouchRect(1, 50);
  screen.showTouchRect(1, 50);
  EXPECT_EQ(screen.childCount(), 3);
  EXPECT_EQ(screen.childByTag(50)->size(), (Size{130, 90}));
}

TEST_F(ScreenTouch, ACircleThatCodeAddsLiesOnTheCentreOfItsNodeWhereverItGoes) {
  UILayer& screen = open(layoutEntry("Sprite", {{"imageFile", "box.png"}, {"var", "a"}, {"pos", "{100,100}"}}));
  screen.addTouchCircle(screen.node("a"), 20).setCallFunc(note("a"));
  for (const Point shift : {Point{}, Point{200, -100}}) {
    screen.node("a")->setPosition(screen.node("a")->position() + shift);
    const Point centre = centreOf(screen.node("a"));
    // With a radius of 20, a point 19 from the centre is inside, while one 50 to the left and 30
    // below is about 58 away.
    EXPECT_NE(screen.getTouchWithPoint(centre + Point{19, 0}), nullptr);
    EXPECT_EQ(screen.getTouchWithPoint(centre - Point{50, 30}), nullptr);
    tap(centre);
  }
  EXPECT_THAT(calls, ElementsAre("a", "a"));
}

TEST_F(ScreenTouch, AnAreaFollowsItsNodeAndItsHoldersWhileOneGivenInTheScreensSpaceStays) {
  UILayer& screen = twoButtons();
  Node* holder = screen.addChild(make<Node>());
  Node* added = holder->addChild(make<Node>());
  added->setSize({40, 40});
  screen.addTouchRect(added).setCallFunc(note("added"));
  // Given as a rect, this area lies in the screen's space and covers the whole stage, although its
  // node is b. It was added last, so it answers only where the areas before it do not.
  screen.addTouchRect(Rect{{0, -640}, {960, 640}}, screen.node("b")).setCallFunc(note("anywhere"));

  // Moved by hand, by its holder, and by an action: the finger finds the area where the node is.
  screen.node("a")->setPosition(screen.node("a")->position() + Point{500, 0});
  holder->setPosition(screen.toLocal({700, 200}));
  added->runAction(act::moveBy(0.5f, {60, 0}));
  seconds(0.6);
  tap(onA + Point{500, 0});
  tap(centreOf(added));
  tap(onA);
  EXPECT_THAT(calls, ElementsAre("a", "added", "anywhere"));
}

// A list is rebuilt by removing its rows and adding new ones, whose memory may be that of the old.
TEST_F(ScreenTouch, RowsBuiltAgainAndAgainAnswerByTheirOwnFirstAreasOnly) {
  UILayer& screen = twoButtons();
  constexpr int rowsPerRound = 40;
  std::vector<Point> places;
  for (int round = 0; round < 3; ++round) {
    Node* list = screen.addChild(make<Node>());
    std::vector<Node*> rows;
    for (int index = 0; index < rowsPerRound; ++index) {
      Node* row = list->addChild(make<Node>());
      row->setSize({20, 20});
      row->setPosition(screen.toLocal({500.f + index % 8 * 30, 100.f + index / 8 * 30}));
      screen.addTouchRect(row);
      // The second area of a row is never the one that its handler goes to.
      if (index % 5 == 0) screen.addTouchRect(row);
      screen.onTap(row, note(fmt::format("{}.{}", round, index)));
      rows.push_back(row);
    }
    // Rows 0, 10 and 20 are among those with a second area. The neighbour's place is noted now
    // because its row is gone when the place is tapped at the end, which must fire nothing.
    tap(rows[round * 10]);
    places.push_back(centreOf(rows[round * 10 + 1]));
    list->removeFromParent();
    frames(1);
  }
  for (const Point place : places) tap(place);
  EXPECT_THAT(calls, ElementsAre("0.0", "1.10", "2.20"));
}

// A screen may add a long list's areas and only then ask for some by their nodes: after areas went, after a sort, and
// for new rows whose memory may be that of rows gone.
TEST_F(ScreenTouch, AreasAskedForOnlyOnceAddedAnswerByTheirNodesFirstAreas) {
  UILayer& screen = twoButtons();
  Node* list = screen.addChild(make<Node>());
  struct Row {
    Node* node;
    TouchRect* first;
    TouchRect* second;
  };
  const auto addRows = [&](int count) {
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index) {
      Node* node = list->addChild(make<Node>());
      node->setSize({20, 20});
      // Even rows get tag 0 here and odd ones tag 1, so removeTouchRect(1) takes the first area of
      // every other row. The kept pointers rely on areas staying put while more are added.
      TouchRect* first = &screen.addTouchRect(node, {.tag = index % 2});
      rows.push_back({node, first, &screen.addTouchRect(node, {.tag = 2})});
    }
    return rows;
  };
  const std::vector<Row> rows = addRows(40);
  for (const Row& row : rows) EXPECT_EQ(screen.getTouch(row.node), row.first);

  screen.removeTouchRect(1);
  for (std::size_t index = 1; index < rows.size(); index += 2)
    EXPECT_EQ(screen.getTouch(rows[index].node), rows[index].second);
  screen.resortTouchPriority();
  // Sorting puts tag 2 before tag 0, so the second area is now the first one found for this node.
  EXPECT_EQ(screen.getTouch(rows[0].node), rows[0].second);

  for (std::size_t index = 0; index < 20; ++index) rows[index].node->removeFromParent();
  frames(1);
  for (const Row& row : addRows(20)) EXPECT_EQ(screen.getTouch(row.node), row.first);
  EXPECT_EQ(screen.getTouch(rows[30].node), rows[30].second);
}

TEST_F(ScreenTouch, AnAreaThatGoesLeavesNothingOfItToTheOneThatTakesItsPlace) {
  UILayer& screen = twoButtons();
  screen.addToTouchGroup("a");
  // The handle and the group's slot both have to read empty once the area is removed, even if the
  // next area lands in the same memory.
  const Handle<TouchRect> kept = screen.getTouch(screen.node("a"));
  screen.removeTouchRect(0);
  screen.addTouchRect(screen.node("b"));
  screen.onTap("b", note("b again"));
  EXPECT_FALSE(kept);
  EXPECT_FALSE(screen.getTouchGroup(defaultTouchGroup)->members.front());
  EXPECT_EQ(screen.getTouch(screen.node("a")), nullptr);
  tap(onA);
  tap(onB);
  EXPECT_THAT(calls, ElementsAre("b again"));
}

TEST_F(ScreenTouch, QuickPressesGrowFromTheRestingScale) {
  Node* grown = twoButtons(TapEffect::Grow).node("a");
  grown->setScale(-1, 2);
  // The second press comes while the first one's effect is still under way. The growth reaches 2 *
  // 1.2 = 2.4 only if it starts from the resting 2 and not from a size in between, and the
  // mirrored x has to return to -1.
  press(onA);
  frames(3);
  lift(onA);
  frames(1);
  press(onA);
  seconds(0.2);
  EXPECT_FLOAT_EQ(grown->scaleY(), 2.4f);
  lift(onA);
  seconds(0.2);
  EXPECT_FLOAT_EQ(grown->scaleX(), -1);
  EXPECT_FLOAT_EQ(grown->scaleY(), 2);
}

TEST_F(ScreenTouch, SwappedPicturesShowPressedAndDisabled) {
  UILayer& screen = open(layoutEntry("Sprite", {{"imageFile", "box.png"},
                                                {"var", "a"},
                                                {"pos", "{100,100}"},
                                                {"touchEnable", "1"},
                                                {"tapEffectType", "3"},
                                                {"selectedImage", "box.png"},
                                                {"disabledImage", "box.png"}}));
  const TouchRect& area = *screen.touchAreas().front();
  screen.onTap("a", note("a"));
  press(onA);
  EXPECT_TRUE(area.selectedImage()->visible());
  // Disabled under the finger, the area fires nothing on the lift. Its own disabled picture shows
  // the state, so the node is not turned gray as a button without one is.
  screen.setEnabled("a", false);
  lift(onA);
  EXPECT_FALSE(area.selectedImage()->visible());
  EXPECT_TRUE(area.disabledImage()->visible());
  EXPECT_FALSE(Utility::isSpriteGray(area.node()));
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ScreenTouch, ATabStaysChosenWhileAreasAreAddedAndSorted) {
  UILayer& screen = twoButtons(TapEffect::CallBacks);
  const PressLook look{[](Node* tab) { tab->setTag(1); }, [](Node* tab) { tab->setTag(0); }};
  screen.addTab("a", look, note("a"));
  screen.addTab("b", look, note("b"));
  screen.selectedInTouchGroup("a");
  EXPECT_EQ(screen.node("a")->tag(), 1);

  press(onB);
  // These areas lie above and to the left of the stage, out of reach of the taps here. Adding and
  // sorting them in mid-press must lose neither the pressed b nor the chosen a. Sliding on to a,
  // already chosen, does not move the press, so the lift fires b.
  for (int tag = 1; tag < 100; ++tag) screen.addTouchRect({{-10, 10}, {1, 1}}, &screen, {.tag = tag});
  screen.resortTouchPriority();
  slide(onA);
  lift(onA);
  EXPECT_EQ(screen.node("a")->tag(), 0);
  EXPECT_EQ(screen.node("b")->tag(), 1);
  EXPECT_THAT(calls, ElementsAre("b"));
}

// The tutorial's steps tap by code what their hand points at: that tap is under test here, so it is called directly.
TEST_F(ScreenTouch, ATapByCodeDoesWhatAFingerWouldAndNothingWhereAFingerCouldNot) {
  UILayer& screen = twoButtons(TapEffect::CallBacks);
  const PressLook look{[](Node* tab) { tab->setTag(1); }, [](Node* tab) { tab->setTag(0); }};
  screen.addTab("a", look, note("a"));
  screen.addTab("b", look, note("b"));
  screen.selectedInTouchGroup("a");
  EXPECT_TRUE(screen.tap("b"));
  EXPECT_EQ(screen.node("a")->tag(), 0);
  EXPECT_EQ(screen.node("b")->tag(), 1);

  screen.setEnabled("a", false);
  screen.setVisible("b", false);
  EXPECT_FALSE(screen.tap("a"));
  EXPECT_FALSE(screen.tap("b"));
  screen.setEnabled("a", true);
  screen.setTouchEnabled(false);
  EXPECT_FALSE(screen.tap("a"));
  EXPECT_THAT(calls, ElementsAre("b"));
}

TEST_F(ScreenTouch, PressingTheChosenTabAgainDoesNotDarkenItForGood) {
  UILayer& screen = twoButtons();
  screen.addToTouchGroup("a", "tabs", true);
  screen.addToTouchGroup("b", "tabs");
  // a starts out as the chosen tab. If this press took the dark colour for the resting one,
  // choosing b would leave a dark instead of white.
  tap(onA);
  EXPECT_EQ(screen.node("a")->color(), dark);
  tap(onB);
  EXPECT_EQ(screen.node("a")->color(), engine::color::white);
}

struct WideLayer : UILayer {
  void scrollBack() override { ++rests; }
  int rests = 0;
};

TEST_F(ScreenTouch, AWideScreenIsDraggedCoastsAndStopsAtItsBorder) {
  WideLayer& screen = open<WideLayer>(button("a", 500, 100), 2000, 640);
  screen.setX(0);
  screen.onTap("a", note("a"));
  screen.setDragNode(&screen);
  press({500, 540});
  slide({420, 540});
  // One move shifts the screen by 50 points at most, though the finger went 80. After the lift it
  // coasts on by 50, 49 and 48, one less each frame.
  EXPECT_EQ(screen.x(), -50);
  lift({420, 540});
  frames(3);
  EXPECT_EQ(screen.x(), -50 - 50 - 49 - 48);
  seconds(1);
  // Coasting down from 50 to 1 would cover 1275 points, so the border stops it first, where the
  // screen's right edge meets the stage's.
  EXPECT_EQ(screen.x(), 960 - 2000);
  EXPECT_EQ(screen.rests, 1);

  press({500, 300});
  slide({512, 300});
  lift({512, 300});
  seconds(1);
  // The finger moves it 12 points, then it coasts 12 + 11 + ... + 1 = 78 and rests by itself short
  // of the other border.
  EXPECT_EQ(screen.x(), 960 - 2000 + 12 + 78);
  EXPECT_EQ(screen.rests, 2);
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
