#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

/// The names of the members that hold integers, at any depth, each once, in the order met; "ret" is not among them.
std::vector<std::string> integerKeys(const sfs::Value& value);

/// Damage that puts the integers of every member of that name, at any depth, at `end`, and leaves the rest of the
/// value as it is once laid over it: it holds only the objects and lists on the way to those members. Nothing where
/// there are none.
std::optional<sfs::Value> keyAtEnd(const sfs::Value& value, std::string_view key, int end);

}  // namespace sandbox
