#pragma once

#include "platform/engine/base/geometry.h"

namespace engine {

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

class TouchDelegate {
 public:
  /// True claims the touch: only claimants hear the rest of the gesture.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  /// The gesture was taken away, by the system or by a change of scene.
  virtual void onTouchCancelled(const Touch& /*touch*/) {}

 protected:
  ~TouchDelegate() = default;
};

}  // namespace engine
