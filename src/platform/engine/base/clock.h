#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The time of day and the device's zone. It follows the system until it is set; from then on it moves only with the
/// director's frames, which is the virtual clock that scripts and tests run on.
class Clock {
 public:
  /// Whole seconds since the Unix epoch.
  std::int64_t now() const { return static_cast<std::int64_t>(preciseNow()); }
  double preciseNow() const;
  /// How far the device's zone is ahead of UTC, in seconds.
  int zoneOffset() const;

  void set(double secondsSinceEpoch) { virtualNow_ = secondsSinceEpoch; }
  void setZoneOffset(int seconds) { zoneOffset_ = seconds; }
  /// Moves a clock that was set; the system's moves by itself.
  void advance(double seconds);

 private:
  std::optional<double> virtualNow_;
  std::optional<int> zoneOffset_;
};

Clock& wallClock();

}  // namespace engine
