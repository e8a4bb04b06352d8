// The touch-reach check of the route sweep, on screens made by hand: what it finds, and what it knows to be meant.

#include "tests/flows/touch_reach.h"

#include "platform/engine/drawable/clip_node.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/list/scroll_layer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TouchReach : public HandMadeLayouts {
 protected:
  static std::string picture(int x, int y) {
    return layoutEntry("Sprite", {{"imageFile", "box.png"}, {"pos", fmt::format("{{{},{}}}", x, y)}});
  }
};

TEST_F(TouchReach, ALayerOverTheButtonsThatDrawsNothingThereKeepsThemFromTheFinger) {
  UILayer& screen = open(button("a", 100, 100) + button("b", 300, 100));
  // A panel of the screen's own, as big as the window, that swallows the touches that hit none of its areas.
  UILayer* panel = screen.addChild(UILayer::layerWithMapFile(writeLayout(button("c", 700, 500) + picture(100, 100))));
  panel->setPosition(0, 0);
  EXPECT_THAT(touchReach::faultsAtRest(screen),
              ElementsAre(HasSubstr("made1.map: b: a touch at its centre, 300,540, reaches the screen made2.map, on "
                                    "none of its areas")));
  EXPECT_EQ(touchReach::whatTakes({700, 140}), "made2.map: c");

  // Where the panel's picture lies over a button, that button is hidden, as under any pop-up.
  panel->setSwallowTouches(false);
  EXPECT_THAT(touchReach::faultsAtRest(screen), IsEmpty());
  EXPECT_EQ(touchReach::pressedAt({100, 540}), screen.getTouch(screen.node("a")));
}

TEST_F(TouchReach, AControlMostlyUnderAnotherThatTakesItsTouchesIsOutOfReach) {
  // A building of the town, and a bar over the town whose button stands over part of it.
  UILayer& town = open(button("hall", 100, 100));
  UILayer* bar = town.addChild(UILayer::layerWithMapFile(writeLayout(button("skills", 130, 100))));
  bar->setPosition(0, 0);
  bar->setSwallowTouches(false);
  // Every corner of the building still answers a touch, but the bar takes seven tenths of it.
  EXPECT_THAT(touchReach::faultsAtRest(town),
              ElementsAre("made1.map: hall: more than half of it lies under made2.map: skills, which takes the "
                          "touches there"));

  // Under half of it is a finger's fair miss.
  bar->setPosition(30, 0);
  EXPECT_THAT(touchReach::faultsAtRest(town), IsEmpty());
}

TEST_F(TouchReach, OverlappingButtonsNameTheOneThatTakesTheTouch) {
  UILayer& screen = open(button("under", 100, 100) + button("over", 140, 100));
  EXPECT_THAT(touchReach::faultsAtRest(screen),
              ElementsAre("made1.map: over: a touch at its centre, 140,540, reaches made1.map: under"));
}

TEST_F(TouchReach, ARowThatAListClipsIsReachedWhereItShowsAndNowhereElse) {
  // Four rows of 60 and their spacing in a window of 200: the last one shows only its upper 8 points.
  auto& list = add<ScrollLayer>(Size{300, 200});
  for (int row = 0; row < 4; ++row) list.addRow(writeLayout(button("go", 150, 30), 300, 60));
  EXPECT_THAT(touchReach::faultsAtRest(list), IsEmpty());
  EXPECT_EQ(touchReach::whatTakes({150, -20}), "nothing");
}

TEST_F(TouchReach, AButtonThatAClipHidesMustNotTakeTouchesBesideIt) {
  UILayer& screen = open("");
  Node* clip = screen.addChild(engine::ClipNode::create({200, 60}));
  clip->setPosition(0, -640);
  UILayer* strip = clip->addChild(UILayer::layerWithMapFile(writeLayout(button("half", 200, 610))));
  // The strip's layout hangs from the window's top; its button lies across the clip's right edge.
  strip->setPosition(0, 640);
  EXPECT_THAT(touchReach::faultsAtRest(screen),
              ElementsAre(HasSubstr("made2.map: half: a touch at its upper right corner, 242,52, outside the clip "
                                    "that hides it there, reaches it")));
}

TEST_F(TouchReach, AnAreaThatStaysWhereItsNodeWasIsNotDrawnUnderTheFinger) {
  UILayer& screen = open(button("c", 300, 100) +
                         layoutEntry("Sprite", {{"imageFile", "box.png"}, {"var", "p"}, {"pos", "{500,100}"}}));
  // An area given as a rectangle of the screen, over the button, whose picture is drawn elsewhere.
  screen.addTouchRect(screen.getTouch(screen.node("c"))->rect, screen.node("p"), {.tag = 9});
  screen.resortTouchPriority();
  EXPECT_THAT(touchReach::faultsInMotion(screen),
              ElementsAre("made1.map: c: a touch at its centre, 300,540, reaches made1.map: p, which is not drawn "
                          "there"));
}

}  // namespace
