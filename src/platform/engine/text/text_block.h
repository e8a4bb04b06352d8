#pragma once

#include <boost/container/small_vector.hpp>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/image.h"
#include "platform/engine/text/text_style.h"

namespace engine {

class Font;

/// A text broken into lines: at line feeds, and where it is wider than its box. It wraps between words, next to any
/// Chinese character, and inside a word that fills a line alone.
class TextBlock {
 public:
  TextBlock(std::string_view text, const TextStyle& style);

  /// Breaks another text, in the room that the last one left where that is enough.
  void reset(std::string_view text, const TextStyle& style);

  /// The box, or the text's own extent where the box leaves that open. An empty text has none.
  Size size() const { return size_; }
  /// `size` in whole pixels, as far as an image can reach.
  Size imageSize() const;
  /// In white, on a transparent ground of `imageSize`; an image of that size already is painted over.
  void paint(Image& image) const;
  /// Renders the glyphs that painting would render first, one at least, until `until`; true once the text has none.
  bool renderGlyphs(std::chrono::steady_clock::time_point until) const;

  int lineHeight() const;
  /// How far the last line reaches, with any spaces at its end.
  float lastLineWidth() const;

  /// Whether some of the text cannot be read whole: a word longer than a line, broken between its characters, or a
  /// line whose baseline falls below the box.
  bool cut() const;
  /// Where the lines are painted, from the lower-left corner of `size`, as a node holds them; empty for no text.
  Rect textArea() const;

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  void breakLines(float maxWidth);
  /// The character that starts at `place`, which it moves past it.
  char32_t next(std::size_t& place) const;
  /// The character that ends at `place`.
  char32_t before(std::size_t place) const;
  /// How far down from the top of `size` the first line starts.
  int firstLineTop() const;
  /// Where the line that starts at `begin` ends.
  std::size_t lineEnd(std::size_t begin, float maxWidth) const;
  float widthOf(std::size_t begin, std::size_t end) const;

  std::shared_ptr<Font> font_;
  /// In UTF-8, with what was malformed in it replaced and tabs made spaces; lines begin and end at its bytes. Most
  /// texts are a short line: a name, a figure, a caption. They need no memory of their own.
  boost::container::small_vector<char, 32> text_;
  boost::container::small_vector<Line, 1> lines_;
  Size size_;
  /// A word had a line break put inside it.
  bool brokeAWord_ = false;
  TextAlign align_{};
  VerticalAlign verticalAlign_{};
};

}  // namespace engine
