#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Utility {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

inline void sortVector(std::vector<int>& list) { std::ranges::sort(list); }

/// Appends the value unless the list has it. An empty text is never added.
void addValueToVector(std::vector<std::string>& list, const std::string& value);
void addValueToVector(std::vector<int>& list, int value);

template <class Value>
void mergeVector(std::vector<Value>& list, const std::vector<Value>& other) {
  for (const Value& value : other) addValueToVector(list, value);
}

/// How many of the leading thresholds are at or below the value.
int thresholdsReached(const std::vector<int>& thresholds, int value);

std::vector<int> transToIntVector(const std::vector<std::string>& texts);

}  // namespace Utility
