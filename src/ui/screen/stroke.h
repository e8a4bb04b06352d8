#pragma once

#include "platform/engine/base/geometry.h"

/// One finger's way from where it came down. It becomes a drag once the finger is further than the threshold from
/// there, however slowly it went, and stays one until the next touch begins: so a slow drag never taps, nor does a
/// finger that wanders off and comes back. Screens and lists measure their drags with it, each with its threshold.
class Stroke {
 public:
  explicit constexpr Stroke(float threshold) : threshold_(threshold) {}

  void begin(Point at) {
    began_ = at;
    dragging_ = false;
  }
  /// Follows the finger to `at`; true from the move that first goes past the threshold on.
  bool follow(Point at) {
    if (distance(at, began_) > threshold_) dragging_ = true;
    return dragging_;
  }
  bool dragging() const { return dragging_; }
  /// The way from where the finger came down to `at`.
  Point from(Point at) const { return at - began_; }

 private:
  float threshold_;
  Point began_;
  bool dragging_ = false;
};
