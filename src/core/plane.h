#pragma once

#include "platform/engine/base/geometry.h"

struct Circle {
  engine::Point centre;
  float radius = 0;

  engine::Rect bounds() const { return {centre - engine::Point{radius, radius}, {2 * radius, 2 * radius}}; }
  bool contains(engine::Point point) const { return engine::distance(point, centre) <= radius; }
};

namespace Utility {

/// The rectangle grown by `margin` on every side.
engine::Rect Emh_SCALE_TOUCHRECT(const engine::Rect& rect, float margin);

engine::Point midpoint(engine::Point a, engine::Point b);

/// The direction from `from` to `to`, counter-clockwise from the x axis, in degrees from -180 to 180.
float getDegreeWithPoints(engine::Point from, engine::Point to);
/// The same from 0 up to 360. Equal points give 270.
float PointToAngle(engine::Point from, engine::Point to);

}  // namespace Utility
