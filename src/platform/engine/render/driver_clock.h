#pragma once

#include <chrono>

namespace engine {

/// How long the main thread has spent inside the GL driver's calls since it started: uploads, draws, clears and
/// read-backs. Set beside a frame's own time, it tells the game's work from the driver's, which a phone's GPU driver
/// does differently.
class DriverClock {
 public:
  using Duration = std::chrono::steady_clock::duration;

  static Duration total() { return total_; }

  /// Counts the time until its end as the driver's. Calls that nest count once.
  class Inside {
   public:
    Inside() : start_(depth_++ == 0 ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{}) {}
    ~Inside() {
      if (--depth_ == 0) total_ += std::chrono::steady_clock::now() - start_;
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    std::chrono::steady_clock::time_point start_;
  };

 private:
  // GL is called on the main thread only.
  static inline Duration total_{};
  static inline int depth_ = 0;
};

}  // namespace engine
