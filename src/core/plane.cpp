/*
 * Grows rectangles and works out midpoints and directions between points.
 */
#include "core/plane.h"

#include <cmath>
#include <numbers>

using engine::Point, engine::Rect;

namespace Utility {

Rect Emh_SCALE_TOUCHRECT(const Rect& rect, float margin) {
  // The origin moves back by one margin, so each side grows by two.
  return {rect.origin - Point{margin, margin}, {rect.size.width + 2 * margin, rect.size.height + 2 * margin}};
}

Point midpoint(Point a, Point b) { return (a + b) * 0.5f; }

float getDegreeWithPoints(Point from, Point to) {
  return static_cast<float>(std::atan2(double{to.y - from.y}, double{to.x - from.x}) / std::numbers::pi * 180);
}

float PointToAngle(Point from, Point to) {
  // Tested first, since the arc tangent of two zeros would give 0. Otherwise straight down comes
  // as -90 and leaves as 270.
  if (from == to) return 270;
  const float degrees = getDegreeWithPoints(from, to);
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace Utility
