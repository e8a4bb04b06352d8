#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utility {

/// The pieces between separators (the first character of `separator`). An empty text has no piece, and a separator
/// at the very end adds none.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);

/// Like `splitString`, but a separator inside {braces} does not cut, and there is always a last piece, even if empty.
std::vector<std::string> splitArgString(std::string_view text, std::string_view separator);

/// The comma-separated arguments between two brackets: "f(1,{2,3})" with "(" and ")" gives "1" and "{2,3}".
std::vector<std::string> splitString(std::string_view text, std::string_view starts, std::string_view ends);

/// Cuts at each ";" that stands outside parentheses.
std::vector<std::string> splitStringSpecial(std::string_view text);

/// `splitString` for colour markup: a piece of more than 100 bytes becomes several, each under its colour header.
std::vector<std::string> splitStringByLength(std::string_view text, std::string_view separator);

/// The lines of a text, without their line breaks (LF or CR LF). Blank lines are left out.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace Utility
