#pragma once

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

 private:
  static void advance(RunningAction& running, float seconds);
  static void finish(RunningAction& running);

  std::vector<std::unique_ptr<RunningAction>> running_;
};

}  // namespace engine
