/*
 * Cuts a text at its "#" marks into words with a colour and, for chat, face codes.
 * parseColorMarkup splits first, then sets the faces apart, then walks the pieces with one running
 * colour that starts as black and is updated by each header. Places are counted after the faces
 * have been set apart, so a face takes a number of its own.
 */
#include "ui/text/color_markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/split.h"
#include "core/text.h"

namespace {

constexpr std::size_t headerLength = 6;
constexpr std::size_t faceCodeLength = 2;

/// A pair that is no number leaves the component as the piece before had it.
void readComponent(std::string_view pair, std::uint8_t& component) {
  // Reading stops at the first character that is no hex digit, so "1g" gives 1. Two digits cannot
  // exceed 255.
  std::from_chars(pair.data(), pair.data() + pair.size(), component, 16);
}

void readHeader(std::string_view piece, engine::Color& color) {
  readComponent(piece.substr(0, 2), color.r);
  readComponent(piece.substr(2, 2), color.g);
  readComponent(piece.substr(4, 2), color.b);
}

/// Face codes come from other players and become part of a path.
bool isPlainName(std::string_view code) {
  // Neither a dot nor a slash passes, so a code stays a single part of the path.
  return std::ranges::all_of(code, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
  });
}

/// Appends the piece's face codes, and the words around them under the piece's header.
void appendWithFacesApart(const std::string& piece, std::vector<std::string>& pieces) {
  const auto parts = Utility::splitString(piece, "\\");
  if (piece.size() <= headerLength || parts.size() < 2) {
    pieces.push_back(piece);
    return;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    // "ff0000Hi\01\you" becomes "ff0000Hi", "01" and "ff0000you". The first part still has its
    // header, and a part of two characters counts as a face code.
    const bool needsHeader = i > 0 && parts[i].size() != faceCodeLength;
    pieces.push_back(needsHeader ? piece.substr(0, headerLength) + parts[i] : parts[i]);
  }
}

std::vector<std::string> withFacesApart(const std::vector<std::string>& pieces) {
  // The text before the first "#" stays at index 0, because parseColorMarkup starts at 1.
  std::vector<std::string> result{pieces.front()};
  for (std::size_t i = 1; i < pieces.size(); ++i) appendWithFacesApart(pieces[i], result);
  return result;
}

}  // namespace

ColorMarkup parseColorMarkup(std::string_view text, MarkupOptions options) {
  auto pieces = options.cutLongPieces ? Utility::splitStringByLength(text, "#") : Utility::splitString(text, "#");
  if (pieces.size() < 2) return {};
  if (options.faces) pieces = withFacesApart(pieces);

  ColorMarkup markup{.marked = true, .pieces = {}};
  engine::Color color = engine::color::black;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    std::string& piece = pieces[i];
    const int place = static_cast<int>(i);
    if (piece.empty()) continue;
    // Words have a header and at least one character more, so in chat a piece of up to six
    // characters is taken for a face code.
    if (options.faces && piece.size() <= headerLength) {
      if (isPlainName(piece)) markup.pieces.push_back({MarkupPiece::Kind::Face, place, color, piece});
      continue;
    }
    // Done only after the split at backslashes, or a written backslash would be taken for a face
    // mark.
    if (options.faces) piece = Utility::replaceAllString(piece, "***", "\\");
    // The replacement may have shortened the piece: "***abcd" drops from 7 characters to 5. The
    // header reading and the substr below need all six.
    if (piece.size() < headerLength) continue;
    readHeader(piece, color);
    markup.pieces.push_back({MarkupPiece::Kind::Words, place, color, piece.substr(headerLength)});
  }
  return markup;
}
