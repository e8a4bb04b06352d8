#pragma once

#include <algorithm>
#include <vector>

#include "platform/sfs/value.h"

// For the sweeps and the fuzz target that put a sample answer's numbers at the ends of the range.
namespace sandbox {

/// The value with every integer in it, in objects and lists however deep, changed by `change`; "ret" stays, so that an
/// answer stays one of success.
template <class Change>
sfs::Value withIntegersChanged(const sfs::Value& value, Change&& change) {
  if (const int* number = value.get<int>()) return change(*number);
  if (const auto* numbers = value.get<std::vector<int>>()) {
    std::vector<int> changed = *numbers;
    std::ranges::transform(changed, changed.begin(), change);
    return changed;
  }
  if (const auto* list = value.get<sfs::Array>()) {
    sfs::Array changed;
    for (const sfs::Value& element : *list) changed.push_back(withIntegersChanged(element, change));
    return changed;
  }
  if (const auto* object = value.get<sfs::Object>()) {
    sfs::Object changed = *object;
    for (const sfs::Entry& entry : *object) {
      if (entry.key != "ret") changed.put(entry.key, withIntegersChanged(entry.value, change));
    }
    return changed;
  }
  return value;
}

}  // namespace sandbox
