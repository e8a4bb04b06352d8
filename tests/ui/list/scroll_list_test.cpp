/*
 * Drives scroll lists and clip layers with simulated presses, drags and frames, then checks where
 * the items rest, which callbacks ran and which rows were drawn or advanced. A test adds a list to
 * the fixture's scene, fills it, moves it by a flick, an index or a direct position, lets time
 * pass, and reads the inner layer's position through placeOf. The list itself stays put; the inner
 * layer carries the items past its window. Tests that capture frames create a HeadlessGl first and
 * keep it for the whole test.
 */
#include <algorithm>

#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/renderer.h"
#include "sandbox/host/device/headless_gl.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The expected positions follow from this size. A top-down list starts with its inner layer at y
// 200, the window's height, and is flush with its end when y equals the length of its items. Five
// items of 100 thus rest between 200 and 500, and the window's top shows the depth y - 200.
constexpr Size window{300, 200};
constexpr Point inWindow{150, 100};

class Lists : public HandMadeLayouts {
 protected:
  /// Each item takes 100 along the list, with its spacing.
  template <class List, class... Options>
  static List& listOf(int count, Options... options) {
    // The options go to the list's constructor after the window, so a test can pass a direction
    // and an order. Items are 96 long, which leaves 4 of each 100 for spacing.
    List& list = add<List>(window, options...);
    for (int i = 0; i < count; ++i) list.addSubNode(ColorLayer::create({}, {96, 96}));
    return list;
  }

  // The whole travel is a single move from the window's middle, and the lift adds nothing to it.
  // The travel may end far outside the window, as with {0, 900}.
  static void flick(Point travel) {
    press(inWindow);
    slide(inWindow + travel);
    lift(inWindow + travel);
  }
  static Point placeOf(const ScrollList& list) { return list.getScrollLayer()->position(); }
};

TEST_F(Lists, ItemsAreStackedInEachDirection) {
  const auto secondItemOf = [](const ScrollList& list) { return list.getSubNodeByIndex(1)->position(); };
  EXPECT_EQ(secondItemOf(listOf<ScrollLayer>(3)), (Point{0, -100}));
  EXPECT_EQ(secondItemOf(listOf<ScrollLayer>(3, ScrollDirection::Horizontal)), (Point{100, 0}));
  EXPECT_EQ(secondItemOf(listOf<ScrollLayer>(3, ScrollDirection::Vertical, ScrollOrder::BottomUp)), (Point{0, 100}));

  auto& list = listOf<ScrollLayer>(3);
  list.resetScrollLayerPos(ScrollEnd::End);
  EXPECT_EQ(placeOf(list), (Point{0, 300}));
}

TEST_F(Lists, ListsThatEndOnWholeRowsShowTheLastItemAndAWholeOneAtTheTop) {
  // Rows of 100 and a last of 50: flush with the end, the window's top would cut the second row in half.
  auto& list = listOf<ScrollLayer>(3);
  // With the spacing of 4 this row takes 50, so the items are 350 long. At y 350 the window's top
  // is at depth 150, inside the second row (100 to 200); at y 400 it is at depth 200, where the
  // third row starts.
  list.addSubNode(ColorLayer::create({}, {96, 46}));
  list.resetScrollLayerPos(ScrollEnd::End);
  EXPECT_EQ(placeOf(list), (Point{0, 350})) << "flush with the end";
  list.endOnWholeRows();
  list.resetScrollLayerPos(ScrollEnd::End);
  EXPECT_EQ(placeOf(list), (Point{0, 400})) << "the third row at the top edge";
  const Node& last = *list.getSubNodeByIndex(3);
  EXPECT_GE(last.boundingBox().minY() + placeOf(list).y, 0) << "the last row whole";
}

TEST_F(Lists, ListsThatEndOnWholeRowsMayShowTheLowerPartOfACutRow) {
  // A row of 150, a head of 100 over a body of 50 that no part straddles, then one of 100: flush with the end, the
  // window's top would cut the head 54 below its top, and the body's top, 100 below it, is the nearest edge after.
  auto& list = add<ScrollLayer>(window);
  auto row = make<Node>();
  row->setSize({96, 150});
  row->addChild(ColorLayer::create({}, {96, 50}));
  // The y axis points up, so a child at 50 stands above the body, which fills 0 to 50.
  row->addChild(ColorLayer::create({}, {96, 100}))->setPosition(0, 50);
  list.addSubNode(std::move(row));
  list.addSubNode(ColorLayer::create({}, {96, 96}));
  list.endOnWholeRows();
  // The rows take 154 and 100, so flush with the end would be y 254. The body's top lies at depth
  // 100, which gives y 200 + 100 = 300.
  list.resetScrollLayerPos(ScrollEnd::End);
  EXPECT_EQ(placeOf(list), (Point{0, 300})) << "the body at the top edge";
  // Pulling 40 past the end must spring back to 300, not to the flush position of 254.
  flick({0, 40});
  seconds(2);
  EXPECT_EQ(placeOf(list), (Point{0, 300})) << "the room below the end is the list's own";
}

TEST_F(Lists, AFlickCoastsAtItsLastQualifyingSpeedWhichIsCapped) {
  auto& list = listOf<ScrollLayer>(20);
  press(inWindow);
  slide(inWindow + Point{0, 80});
  // A last move of 4 is too slow to set the speed, so the coast must come from the move of 80
  // before it.
  slide(inWindow + Point{0, 84});
  lift(inWindow + Point{0, 84});
  EXPECT_EQ(placeOf(list).y, 284) << "the items follow every move of a drag";
  seconds(1);
  EXPECT_EQ(placeOf(list).y, 284 + 637.5f);
  // Lifting after a drag chooses no item, so the index keeps its value for "none".
  EXPECT_EQ(list.chosenIndex(), -1);
}

TEST_F(Lists, AScrollLayerCannotBePulledFarAndSpringsBack) {
  auto& list = listOf<ScrollLayer>(5);
  list.setMoveUpBorderCallBack(note("top"));
  // The drag asks for y 200 - 500 = -300, but the layer stops at 0, one window length before the
  // start.
  flick({0, -500});
  EXPECT_EQ(placeOf(list).y, 0);
  seconds(0.5);
  EXPECT_LT(placeOf(list).y, 200);
  seconds(0.4);
  EXPECT_NEAR(placeOf(list).y, 200, 0.01);
  EXPECT_THAT(calls, ElementsAre("top"));
}

TEST_F(Lists, APagedListFollowsTheFingerAndItsBorderCallBackMayRefillIt) {
  auto& list = listOf<PagedScrollLayer>(5);
  // A string of 100 characters is too long for the usual inline storage, so it lives on the heap.
  // It is read after the list was refilled, which works only if the running callback is still
  // intact by then.
  list.setMoveDownBorderCallBack([&, word = std::string(100, 'x')] {
    list.removeAllSubNode(false);
    for (int i = 0; i < 6; ++i) list.addSubNode(ColorLayer::create({}, {96, 96}));
    calls.push_back(word);
  });
  flick({0, 900});
  EXPECT_EQ(placeOf(list).y, 1100);
  frames(1);
  // Six items end at y 600, and once the finger is off, the overshoot is cut to one window length:
  // 600 + 200 = 800. From there the list springs back to 600.
  EXPECT_EQ(placeOf(list).y, 800);
  seconds(1);
  EXPECT_NEAR(placeOf(list).y, 600, 0.01);
  EXPECT_EQ(calls.size(), 1);
}

TEST_F(Lists, ItemsThatFitMoveOnlyWhenToldToAndThenRestAtTheBorderTheyCrossed) {
  auto& list = listOf<ScrollLayer>(1);
  list.setChoosedCallBack(note("chosen"));
  flick({0, 50});
  EXPECT_EQ(placeOf(list).y, 200);
  EXPECT_THAT(calls, IsEmpty()) << "a drag chooses nothing, though the items did not move";
  list.setScrollFlag(true);
  // One item of 100 in a window of 200 has two borders: y 200 puts it at the window's top and y
  // 100 at its bottom. An upward flick ends at 100, a downward one at 200.
  flick({0, 50});
  seconds(1);
  EXPECT_NEAR(placeOf(list).y, 100, 0.01);
  flick({0, -50});
  seconds(1);
  EXPECT_NEAR(placeOf(list).y, 200, 0.01);
}

TEST_F(Lists, AHorizontalListCentresAnItemWithinItsRange) {
  auto& list = listOf<PagedScrollLayer>(5, ScrollDirection::Horizontal);
  list.setScrollIndex(2);
  // Item 2 has its centre at 250 and the window at 150, hence x = 150 - 250 = -100.
  EXPECT_EQ(placeOf(list), (Point{-100, 200}));
  list.setScrollIndex(7);
  // Index 7 is past the end and counts as the last item, 4, whose centre is at 450: 150 - 450 =
  // -300. The range ends at 300 - 500 = -200, where the list settles later.
  EXPECT_EQ(placeOf(list).x, -300);
  list.setScrollIndex(7);
  seconds(0.5);
  EXPECT_NEAR(placeOf(list).x, -200, 0.01);
  flick({30, 40});
  EXPECT_EQ(placeOf(list).y, 200);

  list.setScrollIndex(0);
  list.removeAllSubNode(true);
  // An index on an empty list must leave the layer at its start.
  list.setScrollIndex(3);
  seconds(1);
  EXPECT_EQ(placeOf(list), (Point{0, 200}));
}

TEST_F(Lists, ATapRunsTheItemsHandlerAndChoosesTheItemWhereItIsDrawn) {
  auto& list = add<ScrollLayer>(window);
  const Sprite* first = list.addSubNode(Sprite::create("images/box.png"));
  Sprite* second = list.addSubNode(Sprite::create("images/box.png"));
  list.addSubNode(UILayer::layerWithMapFile(writeLayout("", 300, 60)));
  list.addTouchCallFunc(second, note("button"));
  list.setChoosedCallBack([&] { calls.push_back(std::to_string(list.chosenIndex())); });
  tap(second);
  tap(first);
  // This point is beside the first picture, not on it, so it chooses nothing. The next tap has the
  // same x but meets the third row, which is 300 wide.
  tap(Point{250, 170});
  tap(Point{250, 40});
  EXPECT_THAT(calls, ElementsAre("button", "1", "0", "2"));
  EXPECT_EQ(list.previousChosenIndex(), 0);
}

TEST_F(Lists, RowButtonsWorkInsideTheWindowOnlyAndGiveWayToADrag) {
  UILayer& screen =
      open(layoutEntry("ColorLayer", {{"var", "scroll_bg"}, {"size", "{300,200}"}, {"pos", "{400,300}"}}) +
           button("btn_close", 900, 50));
  screen.onTap("btn_close", note("close"));
  PagedScrollLayer* list = addListOver(screen.node("scroll_bg"), {.parent = &screen});
  EXPECT_EQ(list->getRect(), screen.node("scroll_bg")->worldBox());

  const std::string rowLayout = writeLayout(button("btn", 60, 40, int(TapEffect::Darken)), 300, 80);
  std::vector<Node*> buttons;
  for (int i = 0; i < 5; ++i) {
    UILayer* row = list->addRow(rowLayout);
    row->onTap("btn", note(std::to_string(i)));
    buttons.push_back(row->node("btn"));
  }
  tap(buttons[1]);
  // Row 3 lies below the window, so its button must not answer although the node exists there.
  tap(buttons[3]);
  tap(screen.node("btn_close"));

  const Point start = centreOf(buttons[1]);
  press(start);
  // A drag that starts on a button takes the touch from it: no call is noted, and the darkened
  // button must return to white. The coast that follows brings row 4 into the window.
  slide(start + Point{0, 20});
  lift(start + Point{0, 20});
  EXPECT_EQ(buttons[1]->color(), engine::color::white);
  seconds(2);
  tap(buttons[4]);
  EXPECT_THAT(calls, ElementsAre("1", "close", "4"));
}

TEST_F(Lists, ARowsHandlerMayEmptyOrRemoveTheList) {
  auto& list = listOf<ScrollLayer>(2);
  list.setChoosedCallBack(note("chosen"));
  // The handler destroys the row it belongs to while the tap is still being handled. The list must
  // then skip the chosen callback, since the item is gone.
  list.addTouchCallFunc(list.getSubNodeByIndex(0), [&] { list.removeAllSubNode(true); });
  tap(Point{50, 150});
  EXPECT_EQ(list.getSubNodeCount(), 0);

  list.addTouchCallFunc(list.addSubNode(Sprite::create("images/box.png")), [&] { list.removeFromParent(); });
  list.setChoosedCallBack(note("chosen"));
  tap(Point{50, 150});
  EXPECT_FALSE(list.alive());
  EXPECT_THAT(calls, IsEmpty());
}

// Keeps a reference to the test's vector, which must therefore outlive every draw of the row. The
// recorded tag equals the row's index in the list.
struct DrawnRow : Node {
  explicit DrawnRow(std::vector<int>& drawn) : drawn(drawn) { setSize({300, 96}); }
  void draw(engine::Renderer&, const engine::Affine&) override { drawn.push_back(tag()); }
  std::vector<int>& drawn;
};

TEST_F(Lists, OnlyTheRowsNearTheWindowAreDrawn) {
  const sandbox::HeadlessGl gl({960, 640});
  std::vector<int> drawn;
  auto& list = add<PagedScrollLayer>(window);
  for (int i = 0; i < 1000; ++i) list.addSubNode(make<DrawnRow>(drawn));
  // Depth 50000 is at the window's top, so rows 500 and 501 fill its 200. The list also draws one
  // row before them and two after.
  list.getScrollLayer()->setY(200 + 500 * 100);
  engine::renderer().captureFrame();
  EXPECT_THAT(drawn, ElementsAre(499, 500, 501, 502, 503));

  drawn.clear();
  list.setIsClipBound(false);
  engine::renderer().captureFrame();
  EXPECT_EQ(drawn.size(), 1000);
}

/// A row that records its draws, with a figure inside that loops for ever and records the frames that advance it.
struct LoopingRow : DrawnRow {
  LoopingRow(std::vector<int>& drawn, std::vector<int>& looped, Size size) : DrawnRow(drawn) {
    setSize(size);
    // The action runs on a child, so it advances only when the list lets frames reach the row's
    // inside. Each frame adds the row's tag once.
    addChild(make<Node>())->runAction(act::forever(act::call([this, &looped] { looped.push_back(tag()); })));
  }
};

TEST_F(Lists, OnlyTheRowsNearTheWindowLoopTheirFigures) {
  const sandbox::HeadlessGl gl({960, 640});
  const struct {
    const char* name;
    ScrollDirection direction;
    ScrollOrder order;
    Point middle;
    Point drag;
  } kinds[] = {
      {"top-down", ScrollDirection::Vertical, ScrollOrder::TopDown, {0, 200 + 500 * 100}, {0, 90}},
      {"bottom-up", ScrollDirection::Vertical, ScrollOrder::BottomUp, {0, -500 * 100}, {0, 90}},
      {"sideways", ScrollDirection::Horizontal, ScrollOrder::TopDown, {-500 * 100, 0}, {-90, 0}},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<int> drawn, looped;
    auto& list = add<ScrollLayer>(window, kind.direction, kind.order);
    for (int i = 0; i < 1000; ++i) list.addSubNode(make<LoopingRow>(drawn, looped, Size{96, 96}));
    // What loops in a frame is what the frame draws, or a row more at either end.
    const auto loopsWhatItDraws = [&] {
      drawn.clear();
      looped.clear();
      frames(1);
      engine::renderer().captureFrame();
      std::ranges::sort(looped);
      // A fatal assertion needs a function returning void and leaves only this lambda, not the
      // test.
      ASSERT_FALSE(drawn.empty());
      EXPECT_THAT(looped, testing::IsSupersetOf(drawn));
      EXPECT_LE(looped.size(), drawn.size() + 2) << testing::PrintToString(looped);
    };
    loopsWhatItDraws();
    list.getScrollLayer()->setPosition(kind.middle);
    // One frame passes unmeasured after the jump, so that the list can settle which rows are
    // awake.
    frames(1);
    loopsWhatItDraws();
    EXPECT_THAT(looped, testing::Contains(500));
    // And as a finger drags the rows and lets them coast.
    const std::vector<int> before = drawn;
    flick(kind.drag);
    seconds(2);
    loopsWhatItDraws();
    EXPECT_NE(drawn, before);

    list.setIsClipBound(false);
    frames(1);
    looped.clear();
    frames(1);
    EXPECT_EQ(looped.size(), 1000u) << "a list that does not clip shows every row";
    // The rows refer to vectors that end with this turn of the loop, so the list must go before
    // the next turn runs frames.
    list.removeFromParent();
  }
}

TEST_F(Lists, AnInnerClipStaysInsideTheOuterOneAndRestoresIt) {
  const sandbox::HeadlessGl gl({960, 640});
  constexpr Color4 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  auto& outer = add<ClipLayer>(Size{100, 100});
  outer.addChild(make<ClipLayer>(Size{200, 20}))->addChild(ColorLayer::create(red));
  outer.addChild(ColorLayer::create(blue))->setY(50);

  const engine::Image frame = engine::renderer().captureFrame();
  // Turns a height measured from the bottom into an image row counted from the top; y must be at
  // least 1 to stay inside the image.
  const auto colorAt = [&](int x, int y) { return frame.pixel(x, frame.height - y); };
  const Color4 ground = colorAt(500, 10);
  EXPECT_EQ(colorAt(50, 10), red);
  // Blue is drawn after the inner clip, whose height is 20. Seeing it at y 70 proves that the
  // outer clip was restored.
  EXPECT_EQ(colorAt(50, 70), blue);
  // This point is inside the inner clip's 200 but outside the outer clip's 100, so the two must be
  // intersected.
  EXPECT_EQ(colorAt(150, 10), ground);
  EXPECT_EQ(colorAt(50, 30), ground);
  EXPECT_EQ(colorAt(150, 70), ground);
}

}  // namespace
