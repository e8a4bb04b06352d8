#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/base/object.h"
#include "platform/engine/scene/timer_callback.h"

namespace engine {

class ActionRunner;

/// The way onto the main thread. A copy may be used on any thread, and may outlive the game: what is posted then is
/// dropped.
class MainThreadQueue {
 public:
  MainThreadQueue();

  /// `task` runs at the start of the next frame.
  void post(std::function<void()> task) const;
  bool empty() const;

 private:
  friend class Scheduler;
  struct Tasks;

  void runPosted() const;

  std::shared_ptr<Tasks> tasks_;
};

/// Advances actions and timers. A timer is known by its owner and a name: scheduling the same pair again replaces it.
/// It first fires in the frame after the one that made it, at most once a frame, waits while its owner is a node off
/// stage, and ends with its owner. Call-backs may schedule and unschedule freely.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  void everyFrame(const Object& owner, std::string_view name, TimerCallback callback);
  void every(const Object& owner, std::string_view name, float seconds, TimerCallback callback);
  void after(const Object& owner, std::string_view name, float seconds, TimerCallback callback);
  void unschedule(const Object& owner, std::string_view name);
  void unscheduleAll(const Object& owner);
  bool isScheduled(const Object& owner, std::string_view name) const;
  std::size_t timerCount() const;
  /// Seconds until the soonest timer set with `after` fires, of those that are not waiting for their node to come on
  /// stage; infinite when none is set.
  double soonestOnce() const;

  /// Speeds up or slows down timers and actions alike.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  /// Take a copy on the main thread and hand it to the worker.
  const MainThreadQueue& mainThread() const { return mainThread_; }

  ActionRunner& actions() { return *actions_; }

  /// Posted tasks, then actions, then timers.
  void tick(float seconds);

 private:
  struct Timer;

  Timer& add(const Object& owner, std::string_view name, float seconds, TimerCallback callback);
  Timer* find(const Object& owner, std::string_view name) const;
  /// Takes a timer that is over out of its owner's.
  void forget(const Timer& timer);

  /// In the order they were made, which is the order in which they fire.
  std::vector<std::unique_ptr<Timer>> timers_;
  /// The same timers by owner, so that a frame in which a thousand rows each set or cancel one of theirs does not
  /// look through everybody's a thousand times.
  std::unordered_map<const Object*, std::vector<Timer*>> byOwner_;
  std::unique_ptr<ActionRunner> actions_;
  MainThreadQueue mainThread_;
  float timeScale_ = 1;
};

Scheduler& scheduler();

}  // namespace engine
