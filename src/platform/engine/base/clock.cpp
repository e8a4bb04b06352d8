/*
 * Answers the time and the zone from the values that were set, or else from the system.
 */
#include "platform/engine/base/clock.h"

#include <chrono>
#include <ctime>

#include "platform/engine/base/service.h"

namespace engine {

double Clock::preciseNow() const {
  if (virtualNow_) return *virtualNow_;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Clock::zoneOffset() const {
  if (zoneOffset_) return *zoneOffset_;
  // The zone's offset is taken at `now()`, so a virtual date in summer gets the summer offset.
  const std::time_t time = now();
  std::tm local{};
  return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::advance(double seconds) {
  if (virtualNow_) *virtualNow_ += seconds;
}

Clock& wallClock() { return service<Clock>(); }

}  // namespace engine
