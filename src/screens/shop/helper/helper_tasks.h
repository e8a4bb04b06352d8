#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "client/helper/helper_ids.h"
#include "core/engine_names.h"

/// How much of a daily allowance remains.
struct Allowance {
  int left = 0;
  int total = 0;
};

/// What the row of a task shows now.
struct HelperTaskState {
  std::optional<Allowance> allowance;
  bool enabled = true;
  /// A key of "btnWord.plist" for the button; empty leaves the layout's word.
  std::string_view caption;
};

/// Something that the player can do today, as the helper centre lists it.
struct HelperTask {
  HelperEntry entry;
  /// The reply that adds it to a list which is already open, if any.
  std::optional<HelperGroup> group;
  bool (*isOpen)();
  HelperTaskState (*state)();
  /// Goes there from the helper centre, or tells the player why not.
  void (*enter)(Node& centre);
  /// It is listed only for members of a league.
  bool needsLeague = false;
};

/// In the order of their entries.
std::span<const HelperTask> helperTasks();

/// Whether the task can be listed before the answers to `requestHelperStates` have come.
bool isKnownAtLogin(const HelperTask& task);
void requestHelperStates();
