#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/checked.h"

/// What a look-up in the model answers: a copy, because the next reply may replace the list. It is constant so that
/// nobody edits it by mistake; a handler that patches a record in place takes `findBy` on the list itself.
template <class Record>
using Found = std::optional<const Record>;

/// A copy of the first record whose `field` equals `wanted`.
template <class Record, class Field, class Wanted>
Found<Record> copyBy(const std::vector<Record>& list, Field field, const Wanted& wanted) {
  const Record* found = findBy(list, field, wanted);
  return found ? Found<Record>(*found) : std::nullopt;
}

/// Takes out the first record whose `field` equals `wanted`; the others keep their order. Answers the record.
template <class Record, class Field, class Wanted>
std::optional<Record> removeBy(std::vector<Record>& list, Field field, const Wanted& wanted) {
  const auto found = std::ranges::find(list, wanted, field);
  if (found == list.end()) return std::nullopt;
  Record removed = std::move(*found);
  list.erase(found);
  return removed;
}
