#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/action/action.h"

namespace engine {

/// Frame times add up to a hair under the round numbers that they stand for; this much counts as having arrived.
inline constexpr double timeSlack = 1e-5;

struct RunningAction {
  /// In one block with its action and the room that the action's running copies take, which it makes there as it
  /// first starts.
  static std::unique_ptr<RunningAction> make(Node& node, Action action, int tag);
  static void operator delete(void* running) { ::operator delete(running); }

  /// The room after this.
  CopyBlock copies;
  Action action;
  Playback playback;
  int tag;
  /// Where the runner holds it.
  std::uint32_t slot = 0;
  double elapsed = 0;
  bool started = false;
};

/// Advances every running action, oldest first. Nodes and the scheduler use it; nothing else needs to.
class ActionRunner {
 public:
  ~ActionRunner();

  RunningAction& start(Node& node, Action action, int tag);
  std::size_t size() const { return running_.size(); }
  /// How many of the actions of nodes on the stage come to an end and have not yet: those that bring something in,
  /// say, but not those that go on for ever; of those, with `within`, the ones that end within so many seconds.
  std::size_t endingCount(double within = std::numeric_limits<double>::infinity()) const;
  /// Advances the oldest `count` actions.
  void advance(std::size_t count, float seconds);
  /// Stops an action that its node lets go of, and frees it at once, while its node and its memory are still in the
  /// cache: a long list that leaves then has each row's actions go with the row, not in a walk of their own after.
  /// The one that is advancing goes once its step is over.
  void stop(RunningAction& running);

 private:
  static void advance(RunningAction& running, float seconds);
  static void finish(RunningAction& running);

  /// A stopped action leaves its place empty until the next advance closes the gaps.
  std::vector<std::unique_ptr<RunningAction>> running_;
  const RunningAction* advancing_ = nullptr;
};

}  // namespace engine
