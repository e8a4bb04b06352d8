#pragma once

#include <cstdint>

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"

namespace engine {

enum class Shading : std::uint8_t {
  tinted,  ///< the texture times the vertex colour
  gray,    ///< the texture's brightness and alpha, whatever the vertex colour
};

/// A colour multiplied by its opacity, as vertices carry it. With `a` at 0 it adds light instead of covering.
struct Tint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Tint of(Color color, std::uint8_t opacity) {
    const auto scaled = [opacity](std::uint8_t channel) {
      return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
  }
};

struct Vertex {
  Point position;
  /// In fractions of the texture, from its upper-left corner.
  Point texel;
  Tint tint;
};

/// Two triangles that share the edge from `bottomRight` to `topLeft`.
struct Quad {
  Vertex bottomLeft, bottomRight, topLeft, topRight;
};

/// Where a picture lies in its texture: the texel of its lower-left corner, and the ways to its right and upper edges.
struct TexelMap {
  Point origin{0, 1};
  Point right{1, 0};
  Point up{0, -1};

  /// `rect` is in pixels from the upper-left corner; a rotated picture is stored a quarter turn clockwise.
  static constexpr TexelMap of(Size texture, const Rect& rect, bool rotated = false) {
    if (texture.width <= 0 || texture.height <= 0) return {};
    const Point corner{rect.minX() / texture.width, rect.minY() / texture.height};
    if (rotated) return {corner, {0, rect.size.width / texture.height}, {rect.size.height / texture.width, 0}};
    const Point down{0, rect.size.height / texture.height};
    return {corner + down, {rect.size.width / texture.width, 0}, -down};
  }

  constexpr Point at(Point fraction) const { return origin + right * fraction.x + up * fraction.y; }
  /// The part of the picture between these fractions of it.
  constexpr TexelMap part(const Rect& fractions) const {
    return {at(fractions.origin), right * fractions.size.width, up * fractions.size.height};
  }
  constexpr TexelMap flippedX() const { return {origin + right, -right, up}; }
  constexpr TexelMap flippedY() const { return {origin + up, right, -up}; }
};

/// The quad that shows a picture over `area` of a node's own space.
constexpr Quad makeQuad(const Affine& world, const Rect& area, const TexelMap& texels, Tint tint) {
  const Point corner = world.apply(area.origin);
  const Point right = Point{world.a, world.b} * area.size.width;
  const Point up = Point{world.c, world.d} * area.size.height;
  return {{corner, texels.origin, tint},
          {corner + right, texels.origin + texels.right, tint},
          {corner + up, texels.origin + texels.up, tint},
          {corner + right + up, texels.origin + texels.right + texels.up, tint}};
}

}  // namespace engine
