/*
 * Draws random numbers and picks from lists, all from the engine's one random source, so each draw
 * moves on the sequence for the others. The integer draws scale `unit()` and cut off the fraction,
 * which keeps them below the bound as long as `unit()` stays below 1.
 */
#include "core/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/lists.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/random.h"

namespace Utility {
namespace {

// Numbers counted from 1, whereas the candidates they are held against count from 0.
constexpr std::array excludedCoats{1, 4, 6, 7, 12, 17, 19, 22, 24, 25, 28, 33, 35, 36, 38, 39, 40, 44, 48, 55, 58};

std::vector<int> valuesBelow(int bound) {
  std::vector<int> values(std::max(bound, 0));
  std::iota(values.begin(), values.end(), 0);
  return values;
}

// Draws without repeats, as each pick leaves the candidates. Asking for more than there are gives
// an empty list, not a shorter one. The result is sorted, so the order of drawing is lost.
std::vector<int> draw(std::vector<int> candidates, int count) {
  std::vector<int> drawn;
  if (count > std::ssize(candidates)) return drawn;
  while (std::ssize(drawn) < count) {
    const auto pick = candidates.begin() + getIntRandom(static_cast<int>(candidates.size()));
    drawn.push_back(*pick);
    candidates.erase(pick);
  }
  sortVector(drawn);
  return drawn;
}

}  // namespace

void resetRandomSeed() { engine::randomSource().seed(engine::wallClock().now()); }

float getRandom(int bound) {
  const auto limit = static_cast<float>(bound);
  const auto value = static_cast<float>(engine::randomSource().unit() * bound);
  return value == limit ? std::nextafter(limit, 0.f) : value;  // narrowing to a float may round up
}

// A negative bound counts by its size, and 0 gives 0.
int getIntRandom(int bound) { return static_cast<int>(engine::randomSource().unit() * std::fabs(bound)); }

int getIntRandom(int low, int high) {
  // Counted as a double, since the span of two ints may not fit an int. From 3 to 5 there are 3
  // choices; a `high` below `low` leaves none and gives `low`.
  const double choices = std::max(static_cast<double>(high) - low + 1, 0.0);
  return static_cast<int>(low + static_cast<std::int64_t>(engine::randomSource().unit() * choices));
}

int getRandomInArray(const std::vector<int>& values) {
  return values.empty() ? 0 : values[getIntRandom(static_cast<int>(values.size()))];
}

int getRandomPercent(const std::vector<int>& weights) {
  const int roll = getIntRandom(100);
  std::int64_t total = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    if (roll >= total && roll <= total + weights[index]) return index;
    total += weights[index];
  }
  // Reached when the weights sum to less than the roll: 20 and 30 with a roll of 80.
  return -1;
}

std::vector<int> getRandomArray(int bound, int count) { return draw(valuesBelow(bound), count); }

std::vector<int> getRandomCoatArray(int bound, int count) {
  std::vector<int> candidates = valuesBelow(bound);
  // With a bound of 5, the indices 0 and 3 go, being coats 1 and 4, and 1, 2 and 4 remain; a count
  // of 4 would then give nothing.
  std::erase_if(candidates, [](int index) { return contains(excludedCoats, index + 1); });
  return draw(std::move(candidates), count);
}

}  // namespace Utility
