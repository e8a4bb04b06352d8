#pragma once

#include <string>
#include <string_view>

#include "core/words.h"

/// The word "<prefix><number>", for a number that came from the server. It may know more numbers than the word files
/// do, so a missing word is empty and is not reported.
inline std::string numberedWord(std::string_view file, std::string_view prefix, int number) {
  return findWord(file, fmt::format("{}{}", prefix, number)).value_or("");
}
