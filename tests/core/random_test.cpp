/*
 * Checks the ranges of the random helpers by rolling many times, by choosing a seed, or by drawing
 * so many that one result is possible.
 */
#include "core/random.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/engine/base/random.h"

namespace {

using namespace Utility;
using testing::ElementsAre;

// The set drops repeats and sorts, so 2000 rolls shrink to the distinct outcomes in ascending
// order.
template <class Roll>
std::set<int> outcomesOf(Roll roll) {
  std::set<int> outcomes;
  for (int count = 0; count < 2000; ++count) outcomes.insert(roll());
  return outcomes;
}

TEST(Random, RollsCoverTheirRangeAndNoMore) {
  EXPECT_THAT(outcomesOf([] { return getIntRandom(3); }), ElementsAre(0, 1, 2));
  EXPECT_THAT(outcomesOf([] { return getIntRandom(-1, 1); }), ElementsAre(-1, 0, 1));
  EXPECT_THAT(outcomesOf([] { return getRandomPercent({30, 69}); }), ElementsAre(0, 1));
  EXPECT_THAT(outcomesOf([] { return getRandomPercent({0, 10}); }), ElementsAre(-1, 0, 1));
}

TEST(Random, ARollJustUnderOneDoesNotRoundUpToTheBound) {
  constexpr std::uint64_t highSeed = 0x31628af67b2131ab;
  engine::randomSource().seed(highSeed);
  // Confirms that this seed gives a draw which reaches 100 when narrowed to float. Seeding again
  // lets getRandom meet the same draw.
  ASSERT_EQ(static_cast<float>(engine::randomSource().unit() * 100), 100);
  engine::randomSource().seed(highSeed);
  EXPECT_LT(getRandom(), 100);
}

TEST(Random, DrawsAreDistinctAscendingAndSkipTheExcludedCoats) {
  EXPECT_THAT(getRandomArray(4, 4), ElementsAre(0, 1, 2, 3));
  // Asking for more than there are gives an empty list.
  EXPECT_THAT(getRandomArray(3, 5), ElementsAre());
  // Four coats remain below 8 after the exclusions, so drawing four must return them all.
  EXPECT_THAT(getRandomCoatArray(8, 4), ElementsAre(1, 2, 4, 7));
}

}  // namespace
