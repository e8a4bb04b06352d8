/*
 * Builds the basic actions: moves, shape and look changes, instant effects, calls and waits.
 * Nearly all of them go through `tween`, given a duration, a function that reads the starting
 * state off the node, one that sets the node from that state and the progress `t`, and, for some,
 * a recipe for the reverse. The starting state comes from the node, so building an action touches
 * nothing and fixes only the goal or the change. Recipes are closures because a reverse has a
 * reverse of its own: built eagerly, the two would call each other without end.
 */
#include "platform/engine/action/actions.h"

#include <array>
#include <utility>

#include "platform/engine/action/tween.h"
#include "platform/engine/scene/node.h"

namespace engine::act {
namespace {

Point lerp(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

std::uint8_t channel(float from, float to, float t) {
  const float value = std::lerp(from, to, t);
  // An overshooting easing can carry the value out of range, and converting such a float to a byte
  // is undefined, so it is bounded first. Adding a half rounds to nearest: halfway from 0 to 255
  // is 127.5, which gives 128.
  return value > 0 ? static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f)) : 0;
}

Point positionOf(const Node& node) { return node.position(); }
Point scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }
Point skewOf(const Node& node) { return node.skew(); }
Color colorOf(const Node& node) { return node.color(); }

/// Moves the node along `path(progress)`, taken from wherever other hands have put it meanwhile.
template <class Path>
Action displace(float seconds, Path path, Reverse reverse) {
  // `origin` is where the path starts, and `last` is where this action itself put the node on its
  // latest step.
  struct Track {
    Point origin;
    Point last;
  };
  return tween(
      seconds,
      [](const Node& node) {
        return Track{node.position(), node.position()};
      },
      [path](Node& node, Track& track, float t) {
        // Whatever moved the node since the last step shifts the whole path. With an offset of 10
        // from 0, the node stands at 5 halfway; if another action then pushes it to 8, the origin
        // becomes 3 and the move ends at 13.
        track.origin += node.position() - track.last;
        track.last = track.origin + path(t);
        node.setPosition(track.last);
      },
      std::move(reverse));
}

Point hop(float height, int jumps, float t) {
  // The fraction of the current jump that is done. At `t` = 1 it wraps to 0, so the node lands on
  // the ground line; with no jumps it stays 0 throughout.
  const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
  // A parabola that is 0 at both ends of a jump and peaks at phase 0.5, where 4 * 0.5 * 0.5 makes
  // exactly `height`.
  return {0, 4 * height * phase * (1 - phase)};
}

Point cubicBezier(const std::array<Point, 4>& p, float t) {
  const float s = 1 - t;
  return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
}

Action fadeBetween(float seconds, float from, float to) {
  // The start is the given `from`, not the node's opacity, which is what lets the reverse simply
  // swap the two ends.
  return tween(
      seconds, [from](const Node&) { return from; },
      [to](Node& node, float start, float t) { node.setOpacity(channel(start, to, t)); },
      [=] { return fadeBetween(seconds, to, from); });
}

Action setVisibility(bool visible) {
  // The reverse sets the opposite visibility; it does not bring back what the node had before.
  return instant([=](Node& node) { node.setVisible(visible); }, [=] { return setVisibility(!visible); });
}

/// Does `effect` once, in no time: any callable of the node, held as it is.
template <class Effect>
Action once(Effect effect, Reverse reverse = {}) {
  return tween(
      0, [](const Node&) { return false; },
      [effect = std::move(effect)](Node& node, bool& done, float) {
        // A finished step can be sought again, as the last step of a sequence is, so the flag
        // holds the effect to one run. It is set before the effect runs, so a seek from within the
        // effect would not repeat it.
        if (!std::exchange(done, true)) effect(node);
      },
      std::move(reverse));
}

}  // namespace

Action instant(std::function<void(Node&)> effect, Reverse reverse) {
  return once(
      [effect = std::move(effect)](Node& node) {
        // Calling an empty `std::function` throws, so an empty one does nothing here.
        if (effect) effect(node);
      },
      std::move(reverse));
}

Action moveTo(float seconds, Point goal) {
  return tween(seconds, positionOf, [=](Node& node, Point from, float t) { node.setPosition(lerp(from, goal, t)); });
}

Action moveBy(float seconds, Point offset) {
  const auto path = [=](float t) { return offset * t; };
  return displace(seconds, path, [=] { return moveBy(seconds, -offset); });
}

Action jumpTo(float seconds, Point goal, float height, int jumps) {
  return tween(seconds, positionOf,
               [=](Node& node, Point from, float t) { node.setPosition(lerp(from, goal, t) + hop(height, jumps, t)); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
  const auto path = [=](float t) { return offset * t + hop(height, jumps, t); };
  return displace(seconds, path, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point goal) {
  return tween(seconds, positionOf, [=](Node& node, Point from, float t) {
    node.setPosition(cubicBezier({from, control1, control2, goal}, t));
  });
}

Action bezierBy(float seconds, Point control1, Point control2, Point offset) {
  // The control points are relative to the start, hence the zero first point; in `bezierTo` they
  // are positions.
  const auto path = [=](float t) { return cubicBezier({Point{}, control1, control2, offset}, t); };
  // The way back starts at the far end, so the controls trade places and are measured from there.
  // Controls (2, 5) and (8, 5) with offset (10, 0) become (-2, 5) and (-8, 5) with offset (-10,
  // 0).
  return displace(seconds, path, [=] { return bezierBy(seconds, control2 - offset, control1 - offset, -offset); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
  return tween(seconds, scaleOf, [=](Node& node, Point from, float t) {
    node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
  });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float x, float y) {
  // A factor of 2 is undone by 0.5. Zero can't be undone, and gives 0 rather than a division by
  // zero.
  const auto inverse = [](float factor) { return factor != 0 ? 1 / factor : 0; };
  return tween(
      seconds, scaleOf,
      [=](Node& node, Point from, float t) {
        node.setScale(from.x * std::lerp(1.f, x, t), from.y * std::lerp(1.f, y, t));
      },
      [=] { return scaleBy(seconds, inverse(x), inverse(y)); });
}

Action rotateTo(float seconds, float degrees) {
  // Counting back from the goal makes the node end on the very number that was asked for.
  return tween(
      seconds, [=](const Node& node) { return std::remainder(degrees - node.rotation(), 360.f); },
      [=](Node& node, float arc, float t) { node.setRotation(degrees - arc * (1 - t)); });
}

Action rotateBy(float seconds, float degrees) {
  // The change is not folded, so 720 makes two full turns.
  return tween(
      seconds, [](const Node& node) { return node.rotation(); },
      [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); },
      [=] { return rotateBy(seconds, -degrees); });
}

Action skewTo(float seconds, Point degrees) {
  return tween(seconds, skewOf, [=](Node& node, Point from, float t) { node.setSkew(lerp(from, degrees, t)); });
}

Action skewBy(float seconds, Point degrees) {
  return tween(
      seconds, skewOf, [=](Node& node, Point from, float t) { node.setSkew(from + degrees * t); },
      [=] { return skewBy(seconds, -degrees); });
}

Action tintTo(float seconds, Color goal) {
  return tween(seconds, colorOf, [=](Node& node, Color from, float t) {
    node.setColor({channel(from.r, goal.r, t), channel(from.g, goal.g, t), channel(from.b, goal.b, t)});
  });
}

Action tintBy(float seconds, int red, int green, int blue) {
  // No channel can change by more than 255, and the bound also keeps the sum and the negation for
  // the reverse from overflowing. The sum may still pass 255, as 200 + 100 does; `channel` then
  // stops it there.
  const auto bounded = [](int change) { return std::clamp(change, -255, 255); };
  const auto shift = [=](int from, int change, float t) { return channel(from, from + bounded(change), t); };
  return tween(
      seconds, colorOf,
      [=](Node& node, Color from, float t) {
        node.setColor({shift(from.r, red, t), shift(from.g, green, t), shift(from.b, blue, t)});
      },
      [=] { return tintBy(seconds, -bounded(red), -bounded(green), -bounded(blue)); });
}

Action fadeTo(float seconds, int opacity) {
  return tween(
      seconds, [](const Node& node) { return node.opacity(); },
      [=](Node& node, std::uint8_t from, float t) { node.setOpacity(channel(from, opacity, t)); });
}

Action fadeIn(float seconds) { return fadeBetween(seconds, 0, 255); }

Action fadeOut(float seconds) { return fadeBetween(seconds, 255, 0); }

Action blink(float seconds, int times) {
  return tween(
      seconds, [](const Node& node) { return node.visible(); },
      [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and shown for its second. The end needs its own
        // case, since the phase wraps to 0 there and would leave the node hidden.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
      });
}

Action show() { return setVisibility(true); }

Action hide() { return setVisibility(false); }

Action toggleVisibility() {
  // Reads the visibility as the effect runs, not as the action is built.
  return instant([](Node& node) { node.setVisible(!node.visible()); });
}

Action place(Point position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action removeSelf() { return instant(&Node::removeFromParent); }

// Not through `instant`: a call-back held in a second function would be a second block for every call in a figure's
// animations.
Action call(std::function<void()> callback) {
  return once([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action callWithNode(std::function<void(Node&)> callback) { return instant(std::move(callback)); }

namespace {

/// Only time passes: nothing to remember or share, so that the waits of a figure's key frames are as small as can be.
class Wait final : public MotionOf<Wait> {
 public:
  explicit Wait(double seconds) : MotionOf(seconds) {}

  // A wait is the same backwards, so a copy will do.
  Action reversed() const override { return Action(clone()); }
  void start(Node&) override {}
  // Nothing to do: a sequence moves on by the duration alone.
  void seek(Playback&, double) override {}
};

}  // namespace

Action delay(float seconds) { return Action(std::make_unique<Wait>(seconds)); }

}  // namespace engine::act
