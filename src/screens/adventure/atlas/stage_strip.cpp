#include "screens/adventure/atlas/stage_strip.h"

#include <algorithm>

#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "platform/engine/action/actions.h"
#include "ui/screen/ui_layer.h"

namespace stageStrip {

// Finds the resting place of a strip of stage buttons, eases the strip there, and sets off the
// button of one stage.
float restingX(const Node& strip, const std::vector<Node*>& buttons, int stage) {
  const float window = Utility::getScreenSize().width;
  if (strip.width() < window) return (window - strip.width()) / 2;

  Node* const* button = findAt(buttons, stage);
  const float wanted = button ? window / 2 - Utility::getPositionInDesNode(&strip, *button).x : strip.x();
  // The clamp needs a strip at least as wide as the window, which the early return ensures. In a
  // window of 960, a strip of 2000 with its button at 1700 wants -1220 and gets -1040.
  return std::clamp(wanted, window - strip.width(), 0.0f);
}

void slideIn(Node& strip, float goal) {
  constexpr float slideSeconds = 1.5f;
  strip.setX(strip.x() + Utility::getScreenSize().width);
  strip.runAction(act::ease(Ease::exponentialOut, act::moveTo(slideSeconds, {goal, strip.y()})));
}

void markRecordStage(UILayer& screen, Node& button) {
  constexpr float secondsPerTurn = 3, reach = 60;
  button.runAction(act::forever(act::rotateBy(secondsPerTurn, 360)));
  // A rectangle would wander as the button turns. The circle keeps to the button's centre.
  if (TouchRect* area = screen.getTouch(&button)) area->circle = TouchCircle{{}, reach};
}

}  // namespace stageStrip
