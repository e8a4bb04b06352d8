#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/image.h"

namespace engine {

class Typeface;

/// A typeface at one size, with the typefaces that stand in for the characters it lacks. Advances are whole pixels and
/// there is no kerning, so a text is exactly as wide as its characters together.
class Font {
 public:
  /// A name such as "Helvetica-Bold" means that file in the resources' "fonts/" folder, or else the system's font of
  /// that kind and style. Never null; on a system without fonts, text has no width.
  static std::shared_ptr<Font> named(std::string_view name, float size);
  /// Opens the files of these fonts, and those that stand in for them, on a thread of its own, so that the first text
  /// of each does not wait for them. Main thread only.
  static void openAhead(const std::vector<std::string>& names);

  Font(std::vector<std::shared_ptr<Typeface>> typefaces, int pixelSize);

  int ascent() const { return ascent_; }
  int lineHeight() const { return lineHeight_; }
  int advance(char32_t character) { return glyph(character).advance; }

  /// Paints a character in white with the pen at `x` on the row `baseline`, as far as it lies inside the image.
  void paint(char32_t character, Image& image, int x, int baseline);
  /// Whether painting the character would render its glyph first, which costs far more than painting it.
  bool rendersFirst(char32_t character);
  /// Renders it now, for painting later.
  void render(char32_t character);

 private:
  struct Glyph {
    Typeface* typeface = nullptr;
    unsigned index = 0;
    int advance = 0;
  };

  const Glyph& glyph(char32_t character);
  Glyph find(char32_t character) const;

  /// Plain ASCII is looked up without a search, and without memory of its own the first time.
  static constexpr char32_t firstBeyondAscii = 0x80;

  std::vector<std::shared_ptr<Typeface>> typefaces_;
  int pixelSize_;
  int ascent_ = 0;
  int lineHeight_ = 0;
  std::array<Glyph, firstBeyondAscii> ascii_{};
  std::bitset<firstBeyondAscii> asciiFound_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
