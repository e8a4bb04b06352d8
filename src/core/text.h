#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cutting and patching texts. Texts hold UTF-8; positions and lengths count bytes.
namespace Utility {

/// The number that the text begins with, after white space and a sign; 0 when there is none. Whatever follows is
/// ignored, and a number beyond the range stops at its edge.
int toInt(std::string_view text);
/// The same for decimal and exponent forms. Never infinite or not-a-number, and the same in every locale.
float toFloat(std::string_view text);
std::string intToString(int value);

/// Overlapping occurrences count.
int find_count_of(std::string_view text, std::string_view pattern);

/// What stands before the first of the characters `ends`; empty when there is none.
std::string getSubStr_endStr(std::string_view text, std::string_view ends);
/// What stands between the first of the characters `starts` and the last of `ends`; empty when either is missing, and
/// all the rest when the end does not come after the start.
std::string getSubStr(std::string_view text, std::string_view starts, std::string_view ends);
inline std::string getSubStr(std::string_view text, std::string_view starts, const char* ends) {
  return getSubStr(text, starts, std::string_view(ends));  // a literal would otherwise be taken for `fromLast`
}
/// What follows the first, or the last, of the characters `marks`; empty when there is none.
std::string getSubStr(std::string_view text, std::string_view marks, bool fromLast);
/// From one byte into the first `start` up to the last `end`; empty when either is missing.
std::string getSubStr2(std::string_view text, std::string_view start, std::string_view end);

/// Replaces the first mark.
std::string replaceString(std::string_view text, std::string_view mark, std::string_view replacement);
/// Replaces the marks from left to right until they or the values run out. Inserted text is never searched.
std::string replaceString(std::string_view text, std::string_view mark, const std::vector<std::string>& values);
std::string replaceString(std::string_view text, std::string_view mark, const std::vector<int>& values);
std::string replaceAllString(std::string_view text, std::string_view mark, std::string_view replacement);

/// Drops spaces, and only spaces, from both ends.
std::string trimString(std::string_view text);
/// ASCII letters only, in place.
void strupr(std::string& text);
void strlwr(std::string& text);

}  // namespace Utility
