/*
 * Reads numbers from text, cuts pieces out of it, replaces marks in it and changes its case. The
 * number readers share `skipToNumber`, most of the cutting goes through `between`, and the
 * replacing functions differ just in the count and values they give `replaceMarks`. Arguments are
 * taken as views and results are new strings, except that the two case functions change their
 * argument in place.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace Utility {
namespace {

constexpr auto none = std::string_view::npos;

std::string_view skipToNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  // `from_chars` accepts no plus sign. The plus of "+-5" stays, so that the text fails to parse
  // and reads as 0, not as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

/// What lies strictly between two places, or after the first when the second does not follow it.
std::string between(std::string_view text, std::size_t start, std::size_t end) {
  if (start == none || end == none) return {};
  // With places 1 and 3, "a[b]c" gives "b". When the second place is not after the first, as with
  // 3 and 1 in "a]b[c", the rest follows: "c".
  return std::string(text.substr(start + 1, end > start ? end - start - 1 : none));
}

/// Replaces up to `count` marks, the n-th by `valueAt(n)`.
template <class ValueAt>
std::string replaceMarks(std::string_view text, std::string_view mark, std::size_t count, ValueAt valueAt) {
  std::string result;
  for (std::size_t index = 0; index < count && !mark.empty(); ++index) {
    const std::size_t place = text.find(mark);
    if (place == none) break;
    result.append(text.substr(0, place)).append(valueAt(index));
    // The search goes on behind the mark, so an inserted value that contains the mark is not
    // replaced again. With two values, "%s-%s-%s" becomes "a-b-%s": marks beyond the count stay.
    text.remove_prefix(place + mark.size());
  }
  return result.append(text);
}

}  // namespace

int toInt(std::string_view text) {
  text = skipToNumber(text);
  int value = 0;
  // Too large a number is held to the nearest limit: "99999999999" gives INT_MAX. Text without a
  // number leaves the 0, and "12abc" gives 12.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
    return text.starts_with('-') ? INT_MIN : INT_MAX;
  }
  return value;
}

float toFloat(std::string_view text) {
  text = skipToNumber(text);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan", which become 0 here. A number out of range leaves the
  // 0 as it was.
  return std::isfinite(value) ? value : 0;
}

std::string intToString(int value) { return std::to_string(value); }

int find_count_of(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  int count = 0;
  // Moving on by one character counts overlapping matches: "aa" is found twice in "aaa".
  for (std::size_t place = text.find(pattern); place != none; place = text.find(pattern, place + 1)) ++count;
  return count;
}

std::string getSubStr_endStr(std::string_view text, std::string_view ends) {
  const std::size_t end = text.find_first_of(ends);
  return end == none ? std::string() : std::string(text.substr(0, end));
}

std::string getSubStr(std::string_view text, std::string_view starts, std::string_view ends) {
  // Each character of `starts` and `ends` is a mark of its own. From the first start to the last
  // end, "f(a(b)c)" gives "a(b)c".
  return between(text, text.find_first_of(starts), text.find_last_of(ends));
}

std::string getSubStr(std::string_view text, std::string_view marks, bool fromLast) {
  return between(text, fromLast ? text.find_last_of(marks) : text.find_first_of(marks), text.size());
}

std::string getSubStr2(std::string_view text, std::string_view start, std::string_view end) {
  // An empty `start` is found at 0 even in an empty text, and `between` would then cut from beyond
  // its end and throw.
  return text.empty() ? std::string() : between(text, text.find(start), text.rfind(end));
}

std::string replaceString(std::string_view text, std::string_view mark, std::string_view replacement) {
  return replaceMarks(text, mark, 1, [&](std::size_t) { return replacement; });
}

std::string replaceString(std::string_view text, std::string_view mark, const std::vector<std::string>& values) {
  return replaceMarks(text, mark, values.size(), [&](std::size_t index) { return std::string_view(values[index]); });
}

std::string replaceString(std::string_view text, std::string_view mark, const std::vector<int>& values) {
  return replaceMarks(text, mark, values.size(), [&](std::size_t index) { return intToString(values[index]); });
}

std::string replaceAllString(std::string_view text, std::string_view mark, std::string_view replacement) {
  // A mark takes at least one character, so the text's length is a count that cannot run out.
  return replaceMarks(text, mark, text.size(), [&](std::size_t) { return replacement; });
}

std::string trimString(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Only spaces are trimmed, not tabs or line ends. Past this check the search from the back must
  // succeed too.
  if (first == none) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void strupr(std::string& text) {
  for (char& letter : text) {
    // Just ASCII letters change; the bytes of longer UTF-8 characters lie outside this range.
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
}

void strlwr(std::string& text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
}

}  // namespace Utility
