/*
 * Pins the fallbacks of the container look-ups and the limits of the saturating arithmetic.
 */
#include "core/checked.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(Checked, LookUpsFallBackOutsideTheContainer) {
  std::vector prices{10, 20};
  EXPECT_EQ(valueAt(prices, 1), 20);
  EXPECT_EQ(valueAt(prices, -1), 0);
  // An index equal to the size is already outside, and the caller's own fallback replaces the
  // zero.
  EXPECT_EQ(valueAt(prices, prices.size(), 5), 5);
  EXPECT_EQ(findAt(prices, 0), prices.data());

  const std::map<int, std::string> names{{7, "Ada"}};
  EXPECT_EQ(valueAt(names, 7), "Ada");
  EXPECT_EQ(valueAt(names, 0, "nobody"), "nobody");

  using Pair = std::pair<int, int>;
  const std::vector<Pair> pairs{{1, 2}, {3, 4}, {3, 5}};
  // Of two pairs with the key 3 the first is found, and the pointer leads into the container
  // itself.
  EXPECT_EQ(findBy(pairs, &Pair::first, 3), &pairs[1]);
  EXPECT_EQ(findBy(pairs, &Pair::first, 2), nullptr);
}

TEST(Checked, ArithmeticSurvivesHostileNumbers) {
  EXPECT_EQ(safeAdd(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(safeSubtract(INT_MIN, 1), INT_MIN);
  EXPECT_EQ(safeMultiply(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(safeNegate(INT_MIN), INT_MAX);
  EXPECT_EQ(safeNegate(-7), 7);
  EXPECT_EQ(steppedValue(10, 5, 3), 25);
  // The true quotient, 2147483648, is one more than an int can hold.
  EXPECT_EQ(safeDivide(INT_MIN, -1), INT_MAX);
  EXPECT_EQ(safeDivide(1, 0), 0);
  EXPECT_EQ(safeRemainder(INT_MIN, -1), 0);
  EXPECT_EQ(clampToInt(NAN), 0);
  EXPECT_EQ(safeRatio(1, 0), 0);
  EXPECT_EQ(fillRatio(3, 2), 1);
}

}  // namespace
