#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One font file, at any size. Sizes and results are in pixels.
class Typeface {
 public:
  /// Null, with a log line, for a file that is not a scalable font.
  static std::shared_ptr<Typeface> open(const std::filesystem::path& path);

  Typeface() = default;
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  /// 0, the index of the typeface's own mark for that, when it lacks the character.
  unsigned glyphIndex(char32_t character) const;
  int ascent(int size) const;
  int descent(int size) const;
  int advance(unsigned glyph, int size) const;
  /// Draws the glyph's coverage into `image` with its origin at `x` on the `baseline`. A glyph is rendered once at
  /// each size and kept: a screen's texts use few characters, many times over.
  void paint(unsigned glyph, int size, Image& image, int x, int baseline);

 private:
  /// A glyph as rendered, placed from its origin; empty when the font has nothing to draw for it.
  struct Rendered {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
  };

  float toPixels(long fontUnits, int size) const;
  const Rendered& rendered(unsigned glyph, int size);
  Rendered render(unsigned glyph, int size);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  int currentSize_ = 0;
  std::unordered_map<std::uint64_t, Rendered> rendered_;
  std::size_t renderedBytes_ = 0;
};

}  // namespace engine
