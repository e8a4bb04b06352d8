#pragma once

#include <time.h>

#include <chrono>

namespace engine {

/// How long the main thread has spent inside the GL driver's calls since it started: uploads, draws, clears and
/// read-backs. Set beside a frame's own time, it tells the game's work from the driver's, which a phone's GPU driver
/// does differently.
///
/// The wall's time is always counted. A measurement that must not count the time other programs hold the core asks
/// for the main thread's processor time as well (`countThreadTime`), read with `threadNow` on the same thread.
class DriverClock {
 public:
  using Duration = std::chrono::steady_clock::duration;

  static Duration total() { return total_; }
  /// The main thread's processor time inside the driver's calls, while it is counted.
  static Duration threadTotal() { return threadTotal_; }

  /// Reading the thread's clock is a system call, so it is counted only when asked; the game never asks.
  static void countThreadTime(bool counts) { countsThreadTime_ = counts; }
  static bool countsThreadTime() { return countsThreadTime_; }

  /// The processor time that the calling thread has taken since it started.
  static Duration threadNow() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<Duration>(std::chrono::seconds(now.tv_sec) +
                                                std::chrono::nanoseconds(now.tv_nsec));
  }

  /// Counts the time until its end as the driver's. Calls that nest count once.
  class Inside {
   public:
    Inside() {
      if (depth_++ > 0) return;
      start_ = std::chrono::steady_clock::now();
      if ((threadCounted_ = countsThreadTime_)) threadStart_ = threadNow();
    }
    ~Inside() {
      if (--depth_ > 0) return;
      total_ += std::chrono::steady_clock::now() - start_;
      if (threadCounted_) threadTotal_ += threadNow() - threadStart_;
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    std::chrono::steady_clock::time_point start_{};
    Duration threadStart_{};
    bool threadCounted_ = false;
  };

 private:
  // GL is called on the main thread only.
  static inline Duration total_{};
  static inline Duration threadTotal_{};
  static inline int depth_ = 0;
  static inline bool countsThreadTime_ = false;
};

}  // namespace engine
