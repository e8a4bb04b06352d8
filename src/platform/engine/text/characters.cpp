/*
 * Reads UTF-8 and finds where text may be cut. `takeCharacter` decodes from the front and shortens
 * the caller's view; the conversion and `firstCharacters` loop over it, so both count malformed
 * bytes alike, while `withoutLastCharacter` steps back from the end over raw bytes.
 */
#include "platform/engine/text/characters.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool isEncodable(char32_t character, std::size_t length) {
  // The least value that needs each length, so that C0 80, two bytes for 0, is refused.
  constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character >= leastOfLength[length] && character <= 0x10FFFF && !surrogate;
}

/// From here on come the scripts that are written without spaces.
constexpr char32_t firstIdeograph = 0x2E80;
constexpr std::u32string_view neverStartsALine = U"，。、；：！？）》」』】,.;:!?)";

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
  if (before == U' ') return true;
  return (before >= firstIdeograph || after >= firstIdeograph) && neverStartsALine.find(after) == std::u32string::npos;
}

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || text.size() < length - 1) return replacementCharacter;
  // For E2 82 AC the lead begins with three ones, which leaves 0x02; the other bytes make it 0x82,
  // then 0x20AC.
  char32_t character = lead & (0xFF >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if (!isContinuation(byte)) return replacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  if (!isEncodable(character, length)) return replacementCharacter;
  // The other bytes go only now: after a failure they are still there to be read afresh, as one
  // may begin a character.
  text.remove_prefix(length - 1);
  return character;
}

std::u32string toCharacters(std::string_view text) {
  std::u32string characters;
  toCharacters(text, characters);
  return characters;
}

void toCharacters(std::string_view text, std::u32string& characters) {
  characters.clear();
  // A character takes at least one byte, so this is room enough.
  characters.reserve(text.size());
  while (!text.empty()) characters += takeCharacter(text);
}

std::string_view withoutLastCharacter(std::string_view text) {
  while (!text.empty() && isContinuation(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return text;
}

std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters, std::size_t maxBytes) {
  std::string_view rest = text;
  std::size_t length = 0;
  for (std::size_t count = 0; count < maxCharacters && !rest.empty(); ++count) {
    takeCharacter(rest);
    // For "a•b" and 3 bytes, the dot would end at byte 4, so only "a" is kept.
    if (text.size() - rest.size() > maxBytes) break;
    length = text.size() - rest.size();
  }
  return text.substr(0, length);
}

}  // namespace engine
