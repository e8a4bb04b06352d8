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
  /// Where the runner holds it: among those that advance, or among those that wait while their node is out of sight.
  std::uint32_t slot = 0;
  double elapsed = 0;
  bool started = false;
  bool waiting = false;
};

/// Advances every running action, oldest first. Nodes and the scheduler use it; nothing else needs to.
///
/// An action that goes on for ever, of a node out of sight (see `Node::setOutOfSight`), waits apart, where no frame
/// reads it, and goes on from where it stood once its node is in sight again: the rows of a long list that its window
/// does not show cost a frame nothing, however many of them loop a figure. An action that ends runs either way, since
/// what comes when it ends may matter to more than its looks.
class ActionRunner {
 public:
  ~ActionRunner();

  RunningAction& start(Node& node, Action action, int tag);
  /// Those that advance; and those that wait out of sight.
  std::size_t size() const { return running_.size(); }
  std::size_t waitingCount() const { return waiting_.size(); }
  /// How many of the actions of nodes on the stage come to an end and have not yet: those that bring something in,
  /// say, but not those that go on for ever; of those, with `within`, the ones that end within so many seconds.
  std::size_t endingCount(double within = std::numeric_limits<double>::infinity()) const;
  /// Advances the oldest `count` actions.
  void advance(std::size_t count, float seconds);
  /// Stops an action that its node lets go of, and frees it at once, while its node and its memory are still in the
  /// cache: a long list that leaves then has each row's actions go with the row, not in a walk of their own after.
  /// The one that is advancing goes once its step is over.
  void stop(RunningAction& running);
  /// For a node that goes out of sight, or comes into it: its actions that go on for ever wait, or advance again.
  void wait(RunningAction& running);
  void resume(RunningAction& running);

 private:
  static void advance(RunningAction& running, float seconds);
  static void finish(RunningAction& running);
  void closeWaitingGap(std::uint32_t slot);

  /// A stopped action leaves its place empty until the next advance closes the gaps.
  std::vector<std::unique_ptr<RunningAction>> running_;
  /// In no order: one that resumes or stops takes the last one's place.
  std::vector<std::unique_ptr<RunningAction>> waiting_;
  const RunningAction* advancing_ = nullptr;
};

}  // namespace engine
