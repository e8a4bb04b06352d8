#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Takes the first character off UTF-8 text that is not empty. A malformed byte goes alone, as `replacementCharacter`.
char32_t takeCharacter(std::string_view& text);

std::u32string toCharacters(std::string_view text);
/// Replaces what `characters` holds, in the room it has where that is enough.
void toCharacters(std::string_view text, std::u32string& characters);

/// Whether a line may end between these two: after a space, and next to a character of a script written without
/// spaces, unless what follows is punctuation that never starts a line.
bool mayBreakBetween(char32_t before, char32_t after);

std::string_view withoutLastCharacter(std::string_view text);

/// The longest beginning of `text` that is made of whole characters and keeps within both limits.
std::string_view firstCharacters(std::string_view text, std::size_t maxCharacters, std::size_t maxBytes);

}  // namespace engine
