/*
 * Maps rectangles and inverts maps.
 */
#include "platform/engine/base/geometry.h"

namespace engine {

Rect Affine::apply(const Rect& rect) const {
  const Point p = apply(rect.origin);
  const Point across{a * rect.size.width, b * rect.size.width};
  const Point up{c * rect.size.height, d * rect.size.height};
  // Negative parts move the least corner: a quarter turn to the left takes a 2 by 1 rectangle at
  // 0, 0 to origin -1, 0 and size 1 by 2.
  return {{p.x + std::min(across.x, 0.f) + std::min(up.x, 0.f), p.y + std::min(across.y, 0.f) + std::min(up.y, 0.f)},
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const {
  constexpr float farAway = -1e9f;
  const float determinant = a * d - b * c;
  // This also catches infinite, NaN and subnormal determinants.
  if (!std::isnormal(determinant)) return {0, 0, 0, 0, farAway, farAway};
  const float k = 1 / determinant;
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
