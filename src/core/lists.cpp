/*
 * Fills and searches plain vectors; adding a value first looks through the list, so its cost grows
 * with the length.
 */
#include "core/lists.h"

#include "core/text.h"

namespace Utility {

void addValueToVector(std::vector<std::string>& list, const std::string& value) {
  if (!value.empty() && !contains(list, value)) list.push_back(value);
}

void addValueToVector(std::vector<int>& list, int value) {
  if (!contains(list, value)) list.push_back(value);
}

int thresholdsReached(const std::vector<int>& thresholds, int value) {
  // The search stops at the first larger threshold, so the list has to ascend: with 10, 20, 30 a
  // value of 20 gives 2.
  const auto above = std::ranges::find_if(thresholds, [value](int threshold) { return threshold > value; });
  return static_cast<int>(above - thresholds.begin());
}

std::vector<int> transToIntVector(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  numbers.reserve(texts.size());
  for (const std::string& text : texts) numbers.push_back(toInt(text));
  return numbers;
}

}  // namespace Utility
