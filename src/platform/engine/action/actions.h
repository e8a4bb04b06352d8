#pragma once

#include <functional>
#include <vector>

#include "platform/engine/action/action.h"
#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"

/// The actions that any node can run. Durations are in seconds, angles in degrees.
///
///     icon->runAction(act::sequence(act::ease(Ease::backOut, act::scaleTo(0.2f, 1)), act::removeSelf()));
namespace engine::act {

// Movement. The "by" forms add to the position, so the node may be placed anew, or moved by another action, under them.
Action moveTo(float seconds, Point goal);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point goal, float height, int jumps);
Action jumpBy(float seconds, Point offset, float height, int jumps);
Action bezierTo(float seconds, Point control1, Point control2, Point goal);
Action bezierBy(float seconds, Point control1, Point control2, Point offset);

// Shape
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
/// Takes the shorter arc.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, Point degrees);
Action skewBy(float seconds, Point degrees);

// Look
Action tintTo(float seconds, Color goal);
Action tintBy(float seconds, int red, int green, int blue);
Action fadeTo(float seconds, int opacity);
/// From invisible to opaque, whatever the opacity was.
Action fadeIn(float seconds);
/// From opaque to invisible, whatever the opacity was.
Action fadeOut(float seconds);
/// Ends with the visibility that it started with.
Action blink(float seconds, int times);

// These take no time.
Action show();
Action hide();
Action toggleVisibility();
Action place(Point position);
/// Like any removal this stops the node's actions at once, so it comes last in a sequence.
Action removeSelf();
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);

// Composition
Action delay(float seconds);
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> parts);
Action repeat(Action body, int times);
Action forever(Action body);

namespace detail {
template <class... Actions>
std::vector<Action> list(Actions... actions) {
  std::vector<Action> all;
  all.reserve(sizeof...(actions));
  (all.push_back(std::move(actions)), ...);
  return all;
}
}  // namespace detail

template <class... Actions>
Action sequence(Action first, Actions... rest) {
  return sequence(detail::list(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action spawn(Action first, Actions... rest) {
  return spawn(detail::list(std::move(first), std::move(rest)...));
}

// Easing, around any action that ends.

enum class Ease {
  exponentialIn,
  exponentialOut,
  exponentialInOut,
  sineIn,
  sineOut,
  sineInOut,
  bounceIn,
  bounceOut,
  bounceInOut,
  backIn,
  backOut,
  backInOut,
  elasticIn,
  elasticOut,
  elasticInOut,
};

/// `period` is that of the elastic curves' swing, as a fraction of the duration.
Action ease(Ease curve, Action inner, float period = 0.3f);
/// t to the power `rate`.
Action easeIn(Action inner, float rate);
/// t to the power 1 / `rate`.
Action easeOut(Action inner, float rate);
Action easeInOut(Action inner, float rate);

}  // namespace engine::act

namespace engine {
using act::Ease;
}
