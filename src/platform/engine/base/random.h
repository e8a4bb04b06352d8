#pragma once

#include <cstdint>

namespace engine {

/// The one source of chance. The same seed gives the same game on every device.
class Random {
 public:
  void seed(std::uint64_t seed) { state_ = seed; }

  /// In [0, 1).
  double unit();
  /// In [0, bound); 0 when the bound is not positive.
  int below(int bound) { return bound > 0 ? static_cast<int>(unit() * bound) : 0; }
  float between(float low, float high) { return low + static_cast<float>(unit()) * (high - low); }

 private:
  std::uint64_t state_ = 0;
};

Random& randomSource();

}  // namespace engine
