/*
 * Checks how moments and countdowns are written, and how the server's time follows the device
 * clock. The fixture sets the clock and its zone, so every expected text can be worked out by
 * hand.
 */
#include "core/game_time.h"

#include <gtest/gtest.h>

#include "platform/engine/base/clock.h"

namespace {

using namespace Utility;

constexpr int hour = 3600;
constexpr int evening = 1709928359;  // 2024-03-08 20:05:59 UTC

// Eight hours on from 20:05:59 is 04:05:59 on 9 March, so a forgotten zone shows in both the date
// and the hour.
class GameTime : public testing::Test {
 protected:
  GameTime() {
    engine::wallClock().set(evening);
    engine::wallClock().setZoneOffset(8 * hour);
  }
};

TEST_F(GameTime, MomentsAreWrittenInTheDevicesZone) {
  // The position in the list is the number of the format. The first and the last have no text.
  const char* expected[] = {
      "",   "03-09", "03-09 04:05", "2024-03-09 04:05", "04:05:59", "2024-03-09", "2024.03", "2024.03.09", "03.09",
      "09", ""};
  for (int format = 0; format < std::ssize(expected); ++format) {
    EXPECT_EQ(getTimeString(evening, TimeFormat{format}), expected[format]);
  }
  EXPECT_EQ(getCurrentTime(NowFormat::MonthDaySecond), "03-09 04:05:59");
}

TEST_F(GameTime, TheServersClockRunsOnFromItsReportInItsOwnZone) {
  serverClock().set(evening - hour);
  engine::wallClock().advance(61);
  // An offset of 8 hours is reported as 24 less.
  EXPECT_EQ(getCurTimezone(), -16);
  // The report of 19:05:59 plus 61 seconds is 19:07:00, and five hours less gives 14:07.
  EXPECT_EQ(getTimeString(toServerZone(getCurrentServerTime(), -5), TimeFormat::Clock), "14:07:00");
  // 19 + 5 is reported as 24, not 0, whereas 19 + 8 wraps to 3.
  EXPECT_EQ(getCurrentServerHour(5), 24);
  EXPECT_EQ(getCurrentServerHour(8), 3);
}

TEST_F(GameTime, CountdownsStopAtZeroAndOutgrowADay) {
  EXPECT_EQ(getLeftTime(100, evening - 30), 70);
  EXPECT_EQ(getLeftTime(10, evening - 30), 0);
  EXPECT_EQ(getLeftTimeString(100 * hour + 100), "100:01:40");
  // The whole hour in 3700 seconds is dropped, not turned into 61 minutes.
  EXPECT_EQ(getLeftTimeString(3700, CountdownFormat::MinutesSeconds), "01:40");
  EXPECT_EQ(getLeftTimeString(3700, CountdownFormat::HoursMinutes), "01:01");
}

}  // namespace
