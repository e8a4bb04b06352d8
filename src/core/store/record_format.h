#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record file is XML: under the root "RecordRoot", one element a key, in the order in which they were first set.

struct RecordField {
  std::string key;
  std::string text;
};
using RecordFields = std::vector<RecordField>;

/// As much as can be made out of a damaged file; nothing when not even a root is left.
std::optional<RecordFields> parseRecord(std::string_view xml);

/// Always well-formed: a byte that XML cannot hold becomes the replacement character.
std::string formatRecord(const RecordFields& fields);
