#include "core/lists.h"

#include "core/text.h"

namespace Utility {

void addValueToVector(std::vector<std::string>& list, const std::string& value) {
  if (!value.empty() && !contains(list, value)) list.push_back(value);
}

void addValueToVector(std::vector<int>& list, int value) {
  if (!contains(list, value)) list.push_back(value);
}

std::vector<int> transToIntVector(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  numbers.reserve(texts.size());
  for (const std::string& text : texts) numbers.push_back(toInt(text));
  return numbers;
}

}  // namespace Utility
