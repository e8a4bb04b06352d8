#pragma once

#include "platform/engine/base/geometry.h"

namespace engine {

class Object;

/// One finger on the screen. Its locations are in world space.
struct Touch {
  int id = 0;
  Point location;
  Point previousLocation;

  Point delta() const { return location - previousLocation; }
  /// The same places counted from the upper-left corner of the design area, y down.
  Point locationInView() const;
  Point previousLocationInView() const;
};

/// Whether a touch that a delegate claims is kept from those after it.
enum class Swallow : bool { no, yes };

/// What a touch that begins at a place would do to a delegate, had it begun now.
struct TouchReach {
  /// Only claimants hear the rest of the gesture.
  bool claims = false;
  /// What of the delegate it would press, such as a screen's button; null when it would press nothing in particular.
  const Object* part = nullptr;
};

class TouchDelegate {
 public:
  /// Judges a touch that begins, and changes nothing: a touch goes wherever this says, and the dispatcher can ask it
  /// where a touch would go without making one.
  virtual TouchReach reachOf(const Touch& /*touch*/) const { return {}; }
  /// Told of a new touch just after `reachOf` judged it, whether or not the delegate claims it.
  virtual void onTouchBegan(const Touch& /*touch*/) {}
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  /// The gesture was taken away, by the system or by a change of scene.
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

 protected:
  ~TouchDelegate() = default;
};

}  // namespace engine
