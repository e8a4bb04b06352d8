#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"

namespace engine {

/// Where a picture's bytes live. A large picture's have pages of their own, which go back to the system when it is
/// freed: the C library would keep them in the pool of the decoder thread that made them, and handing a pool's free
/// pages back means taking every pool's lock while it is searched.
struct PixelAllocator {
  using value_type = std::uint8_t;
  template <class Other>
  struct rebind {
    static_assert(std::is_same_v<Other, std::uint8_t>);
    using other = PixelAllocator;
  };

  /// Smaller pictures come from the C library's pools as anything else.
  static constexpr std::size_t ownPagesFrom = 64 * 1024;

  std::uint8_t* allocate(std::size_t size);
  void deallocate(std::uint8_t* bytes, std::size_t size) noexcept;
  friend bool operator==(PixelAllocator, PixelAllocator) { return true; }
};

using Pixels = std::vector<std::uint8_t, PixelAllocator>;

/// Pixels in memory: four bytes each (red, green, blue, alpha), alpha premultiplied, the top row first. A picture
/// without alpha has 255 everywhere.
struct Image {
  static constexpr int bytesPerPixel = 4;
  /// No picture may be wider or higher, which also bounds what a hostile file can make us allocate.
  static constexpr int maxSide = 4096;

  int width = 0;
  int height = 0;
  Pixels bytes;

  /// Fully transparent.
  static Image blank(int width, int height);

  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  std::size_t offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * bytesPerPixel; }
  /// The four bytes as they are stored; `y` counts from the top.
  Color4 pixel(int x, int y) const;
  void setPixel(int x, int y, Color4 value);

  /// Replaces every pixel by `change(pixel)`.
  template <class Change>
  void transform(Change change) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) setPixel(x, y, change(pixel(x, y)));
    }
  }
};

/// Decodes a PNG or JPEG file's contents. A damaged one gives a log line with `name`, and nothing. Safe on any thread.
std::optional<Image> decodeImage(std::string_view contents, std::string_view name);

/// The size of the picture in a file that is whole, found more cheaply than by decoding it where the format allows.
std::optional<Size> measureImage(std::string_view contents, std::string_view name);

/// Writes a PNG file; false, with a log line, when it cannot.
bool writePng(const Image& image, const std::string& path);

}  // namespace engine
