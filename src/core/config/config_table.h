#pragma once

#include <span>
#include <string_view>
#include <vector>

/// Where a tunable number comes from, and what loading its section from the store does to it.
enum class ConfigRule {
  pushed,            ///< Comes at login and is stored. Loading copies it: 0 or empty when it was never stored.
  pushedIfPresent,   ///< The same, but loading leaves the global alone when it was never stored.
  pushedIfNonZero,   ///< The same, but loading copies it only when it is not 0.
  pushedIfPositive,  ///< The same, but loading copies it only when it is above 0.
  replied,           ///< Comes with the feature's replies and is not stored. Loading leaves it alone.
  repliedUntilLoad,  ///< The same, but loading wipes it until the next reply.
};

/// One number or list that the server tunes, with the global that it fills, if any.
struct ConfigEntry {
  ConfigEntry(std::string_view inSection, std::string_view name, int* global, ConfigRule how)
      : section(inSection), key(name), rule(how), value(global), initial(global ? *global : 0) {}
  ConfigEntry(std::string_view inSection, std::string_view name, std::vector<int>* global, ConfigRule how)
      : section(inSection), key(name), rule(how), isList(true), list(global) {}

  bool comesWithReplies() const { return rule == ConfigRule::replied || rule == ConfigRule::repliedUntilLoad; }

  std::string_view section;
  std::string_view key;
  ConfigRule rule;
  bool isList = false;
  int* value = nullptr;
  std::vector<int>* list = nullptr;
  int initial = 0;
};

/// Every tunable number, section by section. Once this was asked for, shutdown puts the globals back to their defaults.
std::span<const ConfigEntry> configTable();
