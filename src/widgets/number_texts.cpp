/*
 * Turns seconds and pairs of numbers into display text. The arena and month-card times share one
 * split of the seconds into days and padded parts, while the activity time fills marks in a
 * template of words, either into a new string or into one that the caller keeps. On both paths
 * negative seconds are raised to 0 before any division.
 */
#include "widgets/number_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/checked.h"
#include "core/words.h"

namespace Utility {
namespace {

/// All but the days have two digits.
struct Span {
  // 93784 seconds are 26 whole hours and a rest of 184 seconds, which gives 1 day, "02", "03" and
  // "04".
  explicit Span(int total) : Span(std::max(total, 0) / 3600, std::max(total, 0) % 3600) {}

  int days;
  std::string hours, minutes, seconds;

 private:
  Span(int wholeHours, int rest)
      : days(wholeHours / 24),
        hours(fmt::format("{:02}", wholeHours % 24)),
        minutes(fmt::format("{:02}", rest / 60)),
        seconds(fmt::format("{:02}", rest % 60)) {}
};

}  // namespace

std::string ceratePercentage(int part, int whole) {
  // The factor 100.0 makes the product floating-point, so a large part can't overflow an int. A
  // part or a whole below 1 gives "0.00%".
  return fmt::format("{:.2f}%", part >= 1 && whole >= 1 ? safeRatio(part * 100.0, whole) : 0);
}

std::string ceratePercentage1(int part, int whole) { return std::to_string(safeDivide(part, whole)); }

std::string createArenaTime(int seconds) {
  const Span left(seconds);
  return fmt::format("{}:{}:{}", left.hours, left.minutes, left.seconds);
}

std::string createMonthCardTime(int seconds) {
  const Span left(seconds);
  return word("monthCardWord.plist", "day", left.days, left.hours, left.minutes);
}

std::string createActivityTime(int seconds) {
  std::string text;
  writeActivityTime(activityTimeWords(), seconds, text);
  return text;
}

std::string activityTimeWords() { return Utility::getWordWithFile("activityWord.plist", "actTime"); }

// `words` must not be a view of `text`, which is cleared before the words are read.
void writeActivityTime(std::string_view words, int seconds, std::string& text) {
  const int total = std::max(seconds, 0);
  constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
  const std::array<int, 4> numbers{total / day, total / hour % 24, total / minute % 60, total % minute};
  text.clear();
  std::size_t filled = 0;
  for (const char letter : words) {
    // Each "@" takes the next number, and one after the fourth is copied as it stands. "@d @:@:@"
    // with 93784 seconds becomes "1d 02:03:04".
    if (letter != '@' || filled == numbers.size()) {
      text.push_back(letter);
    } else if (filled == 0) {
      fmt::format_to(std::back_inserter(text), "{}", numbers[filled++]);  // the days are not padded
    } else {
      fmt::format_to(std::back_inserter(text), "{:02}", numbers[filled++]);
    }
  }
}

}  // namespace Utility
