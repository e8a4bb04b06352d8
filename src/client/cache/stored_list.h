#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/record.h"

/// The record of that suffix which belongs to the signed-in role.
Record openRoleRecord(std::string_view suffix);
/// The same for reading: a role that has none yet gets no file.
Record readRoleRecord(std::string_view suffix);
/// The same for one that is saved anew whole: its file is not read first.
Record replaceRoleRecord(std::string_view suffix);

/// How a list lies in a record: its length under `sizeKey`, and each field under the prefix, the entry's index and the
/// field's suffix, run together.
///
/// Saving and reading take the same `fields(entry, visit)`, which calls `visit(suffix, member)` for each stored member.
struct StoredList {
  std::string_view sizeKey;
  std::string_view prefix;
  int limit = std::numeric_limits<int>::max();

  /// Of a list beyond the limit, the last entries are kept.
  template <class Entry, class Fields>
  void save(Record& record, const std::vector<Entry>& entries, Fields fields) const {
    const Record::Batch batch(record);
    const int count = std::min(static_cast<int>(entries.size()), limit);
    record.setIntegerForKey(sizeKey, count);
    for (int index = 0; index < count; ++index) {
      fields(entries[entries.size() - count + index],
             [&](std::string_view suffix, const auto& value) { record.set(keyOf(index, suffix), value); });
    }
  }

  template <class Entry, class Fields>
  std::vector<Entry> read(const Record& record, Fields fields) const {
    std::vector<Entry> entries(std::min(record.getCountForKey(sizeKey), limit));
    for (int index = 0; index < std::ssize(entries); ++index) {
      fields(entries[index], [&]<class Value>(std::string_view suffix, Value& value) {
        value = record.get<Value>(keyOf(index, suffix));
      });
    }
    return entries;
  }

  std::string keyOf(int index, std::string_view suffix) const { return fmt::format("{}{}{}", prefix, index, suffix); }
};
