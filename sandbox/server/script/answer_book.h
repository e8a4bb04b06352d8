#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/sfs/value.h"

namespace sandbox {

/// Everything in the answer files, as it is written there.
struct AnswerBook {
  using Patterns = std::map<std::string, sfs::Value, std::less<>>;

  static AnswerBook load(const std::filesystem::path& folder);

  /// By command.
  Patterns answers;
  /// By name, without the "@".
  Patterns fragments;
  /// What each kept value of a role starts as.
  Patterns firstKept;
  /// The kept counts of a day, which start again as they are written here when the game's day changes.
  Patterns daily;
};

}  // namespace sandbox
