#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
  /// Whether the glyph is rendered at that size and kept, so that painting it costs no rendering.
  bool holds(unsigned glyph, int size) const;
  /// Renders it and keeps it, for a text that will be painted later.
  void keep(unsigned glyph, int size);

 private:
  /// A glyph as rendered, placed from its origin, its coverage in `coverage_` from `offset`; nothing to draw when it
  /// has no width.
  struct Rendered {
    std::uint64_t key = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::size_t offset = 0;
  };

  float toPixels(long fontUnits, int size) const;
  /// Has the hinter do at once what it does once a face, and once a script in it.
  void prepareHinting();
  /// Null when the font has nothing to draw for it, or it is too large to keep and was painted from FreeType's own
  /// into the image, if one is given.
  const Rendered* rendered(unsigned glyph, int size, Image* image, int x, int baseline);
  /// Where the key is kept, or the vacant slot where it would go.
  std::size_t slotFor(std::uint64_t key) const;
  /// Renders into the face's slot; false when there is nothing to draw.
  bool render(unsigned glyph, int size);
  void forgetRendered();

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  int currentSize_ = 0;
  // Kept in room taken once, so that painting a glyph for the first time, as a clock's, allocates nothing: when the
  // room is full, every glyph is let go.
  std::vector<Rendered> rendered_;
  std::vector<std::uint32_t> slots_;
  std::vector<std::uint8_t> coverage_;
};

}  // namespace engine
