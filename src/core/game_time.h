#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// How a moment is written.
enum class TimeFormat {
  MonthDay = 1,         ///< 03-09
  MonthDayMinute = 2,   ///< 03-09 14:05
  DateMinute = 3,       ///< 2024-03-09 14:05
  Clock = 4,            ///< 14:05:59
  Date = 5,             ///< 2024-03-09
  DottedYearMonth = 6,  ///< 2024.03
  DottedDate = 7,       ///< 2024.03.09
  DottedMonthDay = 8,   ///< 03.09
  Day = 9,              ///< 09
};

/// How the present moment is written.
enum class NowFormat {
  MonthDay = 1,        ///< 03-09
  MonthDayMinute = 2,  ///< 03-09 14:05
  MonthDaySecond = 3,  ///< 03-09 14:05:59
};

/// How a countdown is written. Hours are not limited to a day.
enum class CountdownFormat {
  HoursMinutesSeconds = 0,
  MinutesSeconds = 1,  ///< the hours are dropped
  HoursMinutes = 2,
};

/// The server's time as it last reported it, and the device's time at that moment.
struct ServerClock {
  int reported = 0;  ///< 0 while it is not known
  int reportedAt = 0;

  void set(int serverTime);
};

ServerClock& serverClock();

// Times are seconds since the Unix epoch, and are written in the device's zone.
namespace Utility {

int getCurrentTime();
std::int64_t millisecondNow();
int getCurrentServerTime();

std::string getCurrentTime(NowFormat format);
std::string getTimeString(std::int64_t time, TimeFormat format);
std::tm getTimeDataFrom(std::int64_t time);
int getCurrentHour();

/// The hour in UTC.
int getServerTimeHour(std::int64_t time);
/// Local time of day less UTC time of day, in hours: off by 24 while the two are on different dates.
float getCurTimezone();
/// Shifts a moment so that `getTimeString` writes its time of day in the server's zone (hours east of UTC).
std::int64_t toServerZone(std::int64_t time, int serverZone);
/// The server's hour of day, from 0 to 24.
int getCurrentServerHour(int serverZone);

/// What is left of `length` seconds that began at the device time `start`; 0 once they are over.
int getLeftTime(std::int64_t length, std::int64_t start);
std::string getLeftTimeString(int seconds, CountdownFormat format = CountdownFormat::HoursMinutesSeconds);

}  // namespace Utility
