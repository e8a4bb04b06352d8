#pragma once

#include <filesystem>
#include <memory>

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
  void paint(unsigned glyph, int size, Image& image, int x, int baseline);

 private:
  float toPixels(long fontUnits, int size) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  int currentSize_ = 0;
};

}  // namespace engine
