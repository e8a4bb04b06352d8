#pragma once

#include <vector>

namespace Utility {

/// Seeds from the clock, so a game on a set clock always plays the same.
void resetRandomSeed();

/// In [0, bound), never the bound itself.
float getRandom(int bound = 100);
/// In [0, bound); 0 for a bound of 0.
int getIntRandom(int bound);
/// In [low, high].
int getIntRandom(int low, int high);
/// 0 for an empty list.
int getRandomInArray(const std::vector<int>& values);

/// Rolls 0..99 and answers the index of the weight that the roll falls in, or -1 when it is beyond them all. A roll
/// on the border goes to the earlier weight.
int getRandomPercent(const std::vector<int>& weights);

/// `count` different values of [0, bound), ascending; empty when there are not that many.
std::vector<int> getRandomArray(int bound, int count);
/// The same for coat indices (coat number - 1), leaving out the coats that are never shown at random.
std::vector<int> getRandomCoatArray(int bound, int count);

}  // namespace Utility
