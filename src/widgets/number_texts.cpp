#include "widgets/number_texts.h"

#include <algorithm>

#include "core/checked.h"
#include "core/words.h"

namespace Utility {
namespace {

/// All but the days have two digits.
struct Span {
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
  const Span left(seconds);
  return word("activityWord.plist", "actTime", left.days, left.hours, left.minutes, left.seconds);
}

}  // namespace Utility
