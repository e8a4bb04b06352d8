/*
 * Carries an egg from a nest to a basket on a drag screen and records in one list the drops and
 * taps that come of it. Pressing the nest calls the handler given to onDrag, which makes the icon
 * and names the egg as what is lifted; the screen hides the egg during the drag and shows it again
 * when the touch ends or is cancelled.
 */
#include "ui/screen/drag_screen.h"

#include "platform/engine/input/touch.h"
#include "tests/support/ui/stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Places are 80 x 80 around their centres, so the last of these points lies outside both.
constexpr Point nest{100, 100}, basket{300, 100}, nowhere{500, 400};

/// An egg that can be carried from its nest to a basket. Both can be tapped as well.
class Dragging : public Stage {
 protected:
  // The screen is already there, although it is declared further down: member initialisers run
  // before the constructor's body.
  Dragging() {
    egg = addPlace("nest", nest)->addChild(make<Node>());
    addPlace("basket", basket);
    screen->onDrag("nest", [this] {
      auto made = make<Node>();
      // Hidden at first, so that a test can tell that it is the screen that reveals the icon once
      // the finger moves.
      made->setVisible(false);
      icon = made.get();
      // The cargo takes the icon over; the handle merely watches it and turns empty when the icon
      // is destroyed.
      return Cargo{.icon = std::move(made), .lifted = egg, .onDrop = [this](Node&) { happened.push_back("drop"); }};
    });
  }

  Node* addPlace(const std::string& name, Point centre) {
    Node* place = screen->addChild(make<Node>());
    place->setSize({80, 80});
    place->setPosition(centre - Point{40, 40});
    screen->nameNode(name, place);
    screen->addTouchRect(place).setCallFunc([this, name] { happened.push_back(name); }, noSound);
    return place;
  }

  static Touch finger(int id, Point at) { return {.id = id, .location = at}; }

  DragScreen* screen = show(make<DragScreen>());
  Node* egg = nullptr;
  Handle<Node> icon;
  std::vector<std::string> happened;
};

TEST_F(Dragging, TheLastAreaCrossedGetsTheDropAndNoTap) {
  driver.press(nest);
  EXPECT_FALSE(egg->visible());
  EXPECT_FALSE(icon->visible());
  driver.moveTo(basket);
  driver.moveTo(nowhere);
  EXPECT_TRUE(icon->visible());
  EXPECT_EQ(icon->position(), nowhere);
  // The finger lifts over empty ground, yet the drop goes to the basket, the last place crossed.
  driver.release();
  EXPECT_TRUE(egg->visible());
  EXPECT_FALSE(icon);

  tap(nest);
  EXPECT_THAT(happened, ElementsAre("drop", "nest"));
}

TEST_F(Dragging, ASecondFingerAndACancelledTouchDropNothing) {
  screen->onTouchBegan(finger(1, nest));
  const Handle<Node> firstIcon = icon;
  screen->onTouchBegan(finger(2, nest));
  screen->onTouchMoved(finger(2, basket));
  screen->onTouchEnded(finger(2, basket));
  // Had the second finger started a drag, the handler would have put a new icon into the handle.
  EXPECT_TRUE(firstIcon && firstIcon == icon.get());

  screen->onTouchMoved(finger(1, basket));
  screen->onTouchCancelled(finger(1, basket));
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_TRUE(egg->visible());
  EXPECT_FALSE(icon);
}

}  // namespace
