#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

/// Puts the values, numbers or texts, in the place of the text's "@" marks, in order. Marks without a value stay.
/// Give all the values in one call: a second call would take an "@" inside a player's name for a mark.
template <class... Values>
std::string fillMarks(std::string_view text, const Values&... values) {
  return Utility::replaceString(text, "@", std::vector<std::string>{fmt::to_string(values)...});
}

template <class Value>
std::string fillMarks(std::string_view text, const std::vector<Value>& values) {
  return Utility::replaceString(text, "@", values);
}
