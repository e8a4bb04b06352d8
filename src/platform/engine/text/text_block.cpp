/*
 * Breaks a text into lines and paints them into an image. `reset` cleans the text, `breakLines`
 * records each line as a range of its bytes with a width, and the size follows from the lines and
 * the box. `renderGlyphs` and `paint` walk these lines in the same way, so the first can do the
 * costly rendering in slices of time before the second paints.
 */
#include "platform/engine/text/text_block.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/engine/text/characters.h"
#include "platform/engine/text/font.h"

namespace engine {
namespace {

/// The share of the spare room that goes before the text: none, half or all.
template <class Align>
int leadingRoom(Align align, float spare) {
  // The enum may hold any number from a layout file, hence the clamp. With 31 pixels to spare,
  // centre gives 15 and right 31.
  const float share = static_cast<float>(std::clamp(static_cast<int>(align), 0, 2)) / 2;
  // Text larger than its box has negative room, which becomes 0: it starts at the edge and runs
  // over the far side.
  return static_cast<int>(std::clamp<float>(spare * share, 0, Image::maxSide));
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style) { reset(text, style); }

void TextBlock::reset(std::string_view text, const TextStyle& style) {
  font_ = Font::named(style.font, style.fontSize);
  text_.clear();
  text_.reserve(text.size());
  constexpr std::string_view replacement = "\uFFFD";
  while (!text.empty()) {
    if (const char ascii = text.front(); static_cast<unsigned char>(ascii) < 0x80) {
      text_.push_back(ascii == '\t' ? ' ' : ascii);
      text.remove_prefix(1);
      continue;
    }
    const std::string_view rest = text;
    const char32_t character = takeCharacter(text);
    const std::string_view taken = rest.substr(0, rest.size() - text.size());
    if (character == replacementCharacter) {
      text_.insert(text_.end(), replacement.begin(), replacement.end());
    } else {
      text_.insert(text_.end(), taken.begin(), taken.end());
    }
  }
  align_ = style.align;
  verticalAlign_ = style.verticalAlign;
  lines_.clear();
  size_ = {};
  brokeAWord_ = false;

  const bool wraps = style.box.width > 0;
  // An empty text gets no line at all. Without a box width no line is ever too wide, so only line
  // feeds break it.
  if (!text_.empty()) breakLines(wraps ? style.box.width : std::numeric_limits<float>::infinity());

  for (const Line& line : lines_) size_.width = std::max(size_.width, line.width);
  size_.height = static_cast<float>(lines_.size()) * static_cast<float>(lineHeight());
  if (wraps) size_.width = style.box.width;
  if (style.box.height > 0) size_.height = style.box.height;
}

void TextBlock::breakLines(float maxWidth) {
  // "ab\n" gives two lines: the first ends at the feed, and the second begins and ends at 3, the
  // text's size, and is empty.
  for (std::size_t begin = 0;;) {
    const std::size_t end = lineEnd(begin, maxWidth);
    const bool last = end == text_.size();
    const bool wrapped = !last && text_[end] != '\n';
    if (wrapped) {
      std::size_t after = end;
      // `next` moves its argument, hence the copy of `end`. A wrapped line has at least one
      // character, so `before` has one to find.
      if (!mayBreakBetween(before(end), next(after))) brokeAWord_ = true;
    }

    // Spaces at a wrap are left out, so that they do not shift centred or right-aligned lines.
    // Those before a line feed or at the end of the text stay and count in the width.
    std::size_t shownEnd = end;
    while (wrapped && shownEnd > begin && text_[shownEnd - 1] == ' ') --shownEnd;
    lines_.push_back({begin, shownEnd, widthOf(begin, shownEnd)});
    if (last) return;
    // A line feed is skipped, while the character at a wrap opens the next line.
    begin = wrapped ? end : end + 1;
  }
}

// With advances of 10 and a width of 50, "abcd ef" reaches 50 with the space and 60 with "e". If a
// break is allowed before "e", that is place 5, where the line ends.
std::size_t TextBlock::lineEnd(std::size_t begin, float maxWidth) const {
  float width = 0;
  std::size_t lastBreak = begin;
  char32_t previous = 0;
  for (std::size_t place = begin, following = begin; place < text_.size(); place = following) {
    const char32_t character = next(following);
    if (character == U'\n') return place;
    width += static_cast<float>(font_->advance(character));
    const char32_t last = std::exchange(previous, character);
    // The first character is taken however wide it is, or `breakLines` would never move on. A
    // space is not tested, but its width counts for the character after it.
    if (place == begin || character == U' ') continue;  // spaces may hang over the edge
    // Noted before the width is tested, so that the character that goes over the edge can itself
    // open the next line.
    if (mayBreakBetween(last, character)) lastBreak = place;
    if (width > maxWidth) return lastBreak > begin ? lastBreak : place;
  }
  return text_.size();
}

float TextBlock::widthOf(std::size_t begin, std::size_t end) const {
  float width = 0;
  for (std::size_t place = begin; place < end;) width += static_cast<float>(font_->advance(next(place)));
  return width;
}

char32_t TextBlock::next(std::size_t& place) const {
  if (const auto ascii = static_cast<unsigned char>(text_[place]); ascii < 0x80) {
    ++place;
    return ascii;
  }
  std::string_view rest(text_.data() + place, text_.size() - place);
  const char32_t character = takeCharacter(rest);
  place = text_.size() - rest.size();
  return character;
}

char32_t TextBlock::before(std::size_t place) const {
  // Steps back over UTF-8 continuation bytes, two of them for a Chinese character of three bytes.
  // `place` must be above 0.
  std::size_t start = place - 1;
  while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
  return next(start);
}

int TextBlock::lineHeight() const { return font_->lineHeight(); }

float TextBlock::lastLineWidth() const { return lines_.empty() ? 0 : lines_.back().width; }

int TextBlock::firstLineTop() const {
  return leadingRoom(verticalAlign_, size_.height - static_cast<float>(lines_.size() * lineHeight()));
}

bool TextBlock::cut() const {
  if (brokeAWord_) return true;
  if (lines_.empty()) return false;
  // With a box height of 50, a line height of 24 and an ascent of 18, the baselines lie at 18, 42
  // and 66: two lines are whole, a third is cut.
  const int lastBaseline = firstLineTop() + static_cast<int>(lines_.size() - 1) * lineHeight() + font_->ascent();
  return static_cast<float>(lastBaseline) > size_.height;
}

Rect TextBlock::textArea() const {
  // These start crossed over, so that no lines, or only lines without width, leave `right` at or
  // below `left`.
  float left = size_.width;
  float right = 0;
  for (const Line& line : lines_) {
    const float start = static_cast<float>(leadingRoom(align_, size_.width - line.width));
    left = std::min(left, start);
    right = std::max(right, start + line.width);
  }
  if (right <= left) return {};
  const float top = static_cast<float>(firstLineTop());
  const float height = std::min(static_cast<float>(lines_.size() * lineHeight()), size_.height - top);
  // Rows count down from the top but the rectangle counts up from the bottom: 48 pixels of text at
  // the top of 100 start at 52.
  return {{left, size_.height - top - height}, {right - left, height}};
}

Size TextBlock::imageSize() const {
  const auto whole = [](float side) { return std::min<float>(std::ceil(side), Image::maxSide); };
  return {whole(size_.width), whole(size_.height)};
}

// A glyph that was rendered in this call and let go again, as the room for glyphs filled, does not keep it going.
bool TextBlock::renderGlyphs(std::chrono::steady_clock::time_point until) const {
  const Size pixels = imageSize();
  bool first = true;
  int top = firstLineTop();
  // The characters that `paint` reaches.
  for (const Line& line : lines_) {
    if (static_cast<float>(top) >= pixels.height) break;
    int x = leadingRoom(align_, size_.width - line.width);
    for (std::size_t place = line.begin; place < line.end && static_cast<float>(x) < pixels.width;) {
      const char32_t character = next(place);
      if (font_->rendersFirst(character)) {
        // The first glyph is rendered even when the time is over, so repeated calls get on. Each
        // call walks from the start again and passes over glyphs that are still held.
        if (!std::exchange(first, false) && std::chrono::steady_clock::now() >= until) return false;
        font_->render(character);
      }
      x += font_->advance(character);
    }
    top += lineHeight();
  }
  return true;
}

void TextBlock::paint(Image& image) const {
  const Size pixels = imageSize();
  if (image.size() == pixels) {
    // Glyphs only ever strengthen a pixel, so the old text would show through if it were not
    // wiped.
    std::ranges::fill(image.bytes, 0);
  } else {
    image = Image::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  }
  int top = firstLineTop();
  for (const Line& line : lines_) {
    if (top >= image.height) break;
    int x = leadingRoom(align_, size_.width - line.width);
    // A character that starts beyond the right edge ends the line; one that crosses it is painted
    // in part.
    for (std::size_t place = line.begin; place < line.end && x < image.width;) {
      const char32_t character = next(place);
      font_->paint(character, image, x, top + font_->ascent());
      x += font_->advance(character);
    }
    top += lineHeight();
  }
}

}  // namespace engine
