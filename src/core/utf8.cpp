/*
 * Cuts UTF-8 text into characters, into units for line breaking, or at a character boundary. The
 * splitters take a character's length from its first byte through getUTF8BytesCount.
 * split_utf8_string also checks the bytes that follow and stops at a bad one, while splitUTF8
 * checks nothing and keeps all the bytes.
 */
#include "core/utf8.h"

#include <algorithm>
#include <utility>

namespace Utility {
namespace {

constexpr std::size_t longestWord = 16;
constexpr std::size_t longestCharacter = 6;
constexpr char fullWidthLead = '\xEF';

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

bool isLead(char byte) { return !isContinuation(byte) && static_cast<unsigned char>(byte) < 0xFE; }

}  // namespace

int getUTF8BytesCount(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte < 0x80) return 1;
  // Continuation bytes, 0x80 to 0xBF, land here too and count as 2, so a caller that must reject
  // them has to test isLead first.
  if (byte <= 0xDF) return 2;
  if (byte <= 0xEF) return 3;
  if (byte <= 0xF7) return 4;
  if (byte <= 0xFB) return 5;
  return byte <= 0xFD ? 6 : 1;
}

int getUTF8TextureW(std::string_view text, int fontSize) {
  if (text.empty()) return 0;
  return getUTF8BytesCount(text[0]) == 1 ? fontSize / 2 + 1 : fontSize;
}

std::vector<std::string> split_utf8_string(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty() && isLead(text[0])) {
    const std::size_t length = getUTF8BytesCount(text[0]);
    // The length test has to come first: substr shortens itself at the end of the text, so a
    // character cut off there would pass the check of its remaining bytes.
    if (length > text.size() || !std::ranges::all_of(text.substr(1, length - 1), isContinuation)) break;
    characters.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::vector<std::string> splitUTF8(std::string_view text) {
  std::vector<std::string> units;
  std::string word;
  while (!text.empty()) {
    const int length = getUTF8BytesCount(text[0]);
    const std::string_view character = text.substr(0, length);
    // Removes what substr really took, which is less than `length` when the last character is cut
    // off.
    text.remove_prefix(character.size());

    // "ab cd" gives "ab", " " and "cd": the character that ends a word becomes a unit of its own.
    // A run of 20 letters gives units of 16, 1 and 3.
    if (length == 1 && character != " " && word.size() < longestWord) {
      word += character;
    } else if (!word.empty()) {
      units.push_back(std::exchange(word, {}));
      units.emplace_back(character);
    } else if (character[0] == fullWidthLead && !units.empty()) {
      units.back() += character;
    } else {
      units.emplace_back(character);
    }
  }
  if (!word.empty()) units.push_back(word);
  return units;
}

std::size_t characterBoundary(std::string_view text, std::size_t position) {
  if (position >= text.size()) return text.size();
  // With two three-byte characters and position 4, byte 4 is a continuation and byte 3 is a lead,
  // so the answer is 3.
  for (std::size_t back = 0; back < longestCharacter && back <= position; ++back) {
    if (!isContinuation(text[position - back])) return position - back;
  }
  return position;  // stray bytes: there is no character to keep whole
}

}  // namespace Utility
