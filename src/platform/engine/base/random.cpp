#include "platform/engine/base/random.h"

#include "platform/engine/base/service.h"

namespace engine {

double Random::unit() {
  // SplitMix64: the standard distributions differ between libraries, and this does not.
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

Random& randomSource() { return service<Random>(); }

}  // namespace engine
