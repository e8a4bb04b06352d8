#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utility {

/// The length of the character that this byte begins.
int getUTF8BytesCount(char lead);

/// A rough width of the text's first character in a font of this size.
int getUTF8TextureW(std::string_view text, int fontSize);

/// The text's characters, up to the first malformed one.
std::vector<std::string> split_utf8_string(std::string_view text);

/// The units between which a line may break: words of up to 16 one-byte characters, spaces, and single wide
/// characters. Full-width punctuation stays with the character before it. Together they are the whole text.
std::vector<std::string> splitUTF8(std::string_view text);

/// The last character boundary at or before `position`, so that a cut there leaves whole characters on both sides.
std::size_t characterBoundary(std::string_view text, std::size_t position);

}  // namespace Utility
