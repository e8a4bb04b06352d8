#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A place or a displacement, in points. y grows upwards.
struct Point {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  friend constexpr bool operator==(Point, Point) = default;
};

inline float distance(Point a, Point b) { return (a - b).length(); }

struct Size {
  float width = 0;
  float height = 0;

  /// The point that lies at these fractions of the width and the height.
  constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Point centre() const { return {width / 2, height / 2}; }

  friend constexpr Size operator*(Size size, float factor) { return {size.width * factor, size.height * factor}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle; `origin` is its corner with the least x and y.
struct Rect {
  Point origin;
  Size size;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Point centre() const { return origin + size.centre(); }
  constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

  /// The edges count as inside.
  constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
  constexpr bool intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
  }
  /// What the two have in common; empty when that is nothing.
  constexpr Rect intersection(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; its answer sends everything far away, where no touch can hit.
  Affine inverse() const;

  /// `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
  }
};

/// The usual anchor points.
namespace anchor {
inline constexpr Point bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline constexpr Point left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Point topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
}  // namespace anchor

}  // namespace engine
