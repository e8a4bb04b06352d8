/*
 * Reads the device clock, estimates the server's time from its last report, and turns moments and
 * countdowns into text. Local fields are made by adding the zone offset to the time and splitting
 * the sum as if it were UTC, and the zone conversions build on that same step.
 */
#include "core/game_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/service.h"

void ServerClock::set(int serverTime) { *this = {serverTime, Utility::getCurrentTime()}; }

ServerClock& serverClock() { return engine::service<ServerClock>(); }

namespace Utility {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int hoursPerDay = 24;

std::tm utcOf(std::time_t time) {
  std::tm fields{};
  gmtime_r(&time, &fields);
  return fields;
}

// Clamps instead of wrapping, so a time beyond the int range stays at its limit.
int narrow(std::int64_t seconds) { return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX)); }

}  // namespace

int getCurrentTime() { return narrow(engine::wallClock().now()); }

std::int64_t millisecondNow() { return static_cast<std::int64_t>(engine::wallClock().preciseNow() * 1000); }

// Adds the device time elapsed since the report: 5000 reported at device time 1000 gives 5060 at
// 1060. Before the first report both fields are 0, so the result is the device time itself.
int getCurrentServerTime() {
  return narrow(serverClock().reported + (engine::wallClock().now() - serverClock().reportedAt));
}

std::string getCurrentTime(NowFormat format) {
  const int now = getCurrentTime();
  switch (format) {
    case NowFormat::MonthDay: return getTimeString(now, TimeFormat::MonthDay);
    case NowFormat::MonthDayMinute: return getTimeString(now, TimeFormat::MonthDayMinute);
    case NowFormat::MonthDaySecond:
      return getTimeString(now, TimeFormat::MonthDay) + " " + getTimeString(now, TimeFormat::Clock);
  }
  return {};
}

std::string getTimeString(std::int64_t time, TimeFormat format) {
  const std::tm at = getTimeDataFrom(time);
  const int year = at.tm_year + 1900;
  const int month = at.tm_mon + 1;
  switch (format) {
    case TimeFormat::MonthDay: return fmt::format("{:02}-{:02}", month, at.tm_mday);
    case TimeFormat::MonthDayMinute:
      return fmt::format("{:02}-{:02} {:02}:{:02}", month, at.tm_mday, at.tm_hour, at.tm_min);
    case TimeFormat::DateMinute:
      return fmt::format("{}-{:02}-{:02} {:02}:{:02}", year, month, at.tm_mday, at.tm_hour, at.tm_min);
    case TimeFormat::Clock: return fmt::format("{:02}:{:02}:{:02}", at.tm_hour, at.tm_min, at.tm_sec);
    case TimeFormat::Date: return fmt::format("{}-{:02}-{:02}", year, month, at.tm_mday);
    case TimeFormat::DottedYearMonth: return fmt::format("{}.{:02}", year, month);
    case TimeFormat::DottedDate: return fmt::format("{}.{:02}.{:02}", year, month, at.tm_mday);
    case TimeFormat::DottedMonthDay: return fmt::format("{:02}.{:02}", month, at.tm_mday);
    case TimeFormat::Day: return fmt::format("{:02}", at.tm_mday);
  }
  return {};
}

std::tm getTimeDataFrom(std::int64_t time) { return utcOf(time + engine::wallClock().zoneOffset()); }

int getCurrentHour() { return getTimeDataFrom(getCurrentTime()).tm_hour; }

int getServerTimeHour(std::int64_t time) { return utcOf(time).tm_hour; }

// At 10:00 UTC and 15:30 local this gives 5 + 30 / 60 = 5.5. At 20:00 UTC and 01:30 local the next
// day it gives -18.5, which is 24 less.
float getCurTimezone() {
  const int now = getCurrentTime();
  const std::tm local = getTimeDataFrom(now);
  const std::tm utc = utcOf(now);
  return static_cast<float>(local.tm_hour - utc.tm_hour + (local.tm_min - utc.tm_min) / 60.0);
}

// For server zone 8 and a device at 5.5 the shift is 2.5 hours, or 9000 seconds; the formatter
// then adds the device's own 5.5 and arrives at 8. A zone that is off by 24 moves the date but not
// the time of day.
std::int64_t toServerZone(std::int64_t time, int serverZone) {
  return time + static_cast<std::int64_t>((static_cast<float>(serverZone) - getCurTimezone()) * secondsPerHour);
}

int getCurrentServerHour(int serverZone) {
  const std::int64_t hour = std::int64_t{getServerTimeHour(getCurrentServerTime())} + serverZone;
  // The second remainder brings negative sums into range: hour 3 in zone -5 is -2, then 22.
  const int wrapped = static_cast<int>((hour % hoursPerDay + hoursPerDay) % hoursPerDay);
  // Midnight reached by going past the day's end is written 24, as for 16 + 8, while a sum of
  // exactly 0 stays 0.
  return wrapped == 0 && hour > 0 ? hoursPerDay : wrapped;
}

int getLeftTime(std::int64_t length, std::int64_t start) {
  // Summed as doubles, so large lengths and starts cannot overflow before the clamp.
  const double left = static_cast<double>(length) + static_cast<double>(start) - getCurrentTime();
  return static_cast<int>(std::clamp<double>(left, 0, INT_MAX));
}

// 3725 seconds give 01:02:05, 02:05 or 01:02 depending on the format; 90000 seconds give 25:00:00.
// Seconds left out are cut off, not rounded.
std::string getLeftTimeString(int seconds, CountdownFormat format) {
  const int hours = seconds / secondsPerHour;
  const int minutes = seconds % secondsPerHour / secondsPerMinute;
  switch (format) {
    case CountdownFormat::HoursMinutesSeconds:
      return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % secondsPerMinute);
    case CountdownFormat::MinutesSeconds: return fmt::format("{:02}:{:02}", minutes, seconds % secondsPerMinute);
    case CountdownFormat::HoursMinutes: return fmt::format("{:02}:{:02}", hours, minutes);
  }
  return {};
}

}  // namespace Utility
