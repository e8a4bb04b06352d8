#pragma once

#include <string>
#include <string_view>

namespace Utility {

/// "33.33%"
std::string ceratePercentage(int part, int whole);
/// The whole-number quotient; "0" for a whole of 0.
std::string ceratePercentage1(int part, int whole);

// Time that is left. A negative one counts as none.
/// "01:02:03"; whole days are dropped.
std::string createArenaTime(int seconds);
/// Days, hours and minutes.
std::string createMonthCardTime(int seconds);
/// Days, hours, minutes and seconds.
std::string createActivityTime(int seconds);
/// The words of `createActivityTime`, with a mark for each of its four numbers.
std::string activityTimeWords();
/// `createActivityTime` in those words, written over `text` in the room that it has, so that a clock that shows it
/// anew every second allocates nothing once its text has been as long.
void writeActivityTime(std::string_view words, int seconds, std::string& text);

}  // namespace Utility
