/*
 * Plain colour values with 8-bit channels, compared channel by channel; a default `Color` is
 * white, a default `Color4` fully transparent black.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;

  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb) {
    // Each cast keeps the low eight bits: 0xFF7F00 gives 255, 127 and 0, and bits above the 24th
    // are dropped.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

/// A colour with its opacity, not premultiplied.
struct Color4 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color rgb() const { return {r, g, b}; }

  friend constexpr bool operator==(Color4, Color4) = default;
};

namespace color {
inline constexpr Color white{255, 255, 255}, black{0, 0, 0}, gray{166, 166, 166};
inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0}, magenta{255, 0, 255}, orange{255, 127, 0};
}  // namespace color

}  // namespace engine
