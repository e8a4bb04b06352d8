/*
 * Keeps timers in one list, in the order they were made, with an index by owner that points to the
 * same ones. Cancelling only marks a timer; `tick` sweeps out the marked ones after the walk, so a
 * call-back can cancel or add while the list is being walked. The mutex guards just the posted
 * tasks; the timers have no lock and must stay on one thread.
 */
#include "platform/engine/scene/scheduler.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/action/action_runner.h"
#include "platform/engine/base/service.h"
#include "platform/engine/base/sweep.h"
#include "platform/engine/scene/node.h"

namespace engine {

struct MainThreadQueue::Tasks {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

MainThreadQueue::MainThreadQueue() : tasks_(std::make_shared<Tasks>()) {}

void MainThreadQueue::post(std::function<void()> task) const {
  const std::scoped_lock lock(tasks_->mutex);
  tasks_->posted.push_back(std::move(task));
}

bool MainThreadQueue::empty() const {
  const std::scoped_lock lock(tasks_->mutex);
  return tasks_->posted.empty();
}

void MainThreadQueue::runPosted() const {
  std::vector<std::function<void()>> due;
  {
    // The tasks are swapped out and run after the lock is gone, so one that posts another neither
    // deadlocks nor runs it this frame.
    const std::scoped_lock lock(tasks_->mutex);
    due.swap(tasks_->posted);
  }
  for (const auto& task : due) task();
}

struct Scheduler::Timer {
  // Good as a key only once the owner is gone, so `life` is asked before anything is read through
  // `node`.
  const Object* owner;
  const Node* node;  // the owner again, when it is a node
  Life life;
  std::string name;
  TimerCallback callback;
  float interval;
  double elapsed = 0;
  bool once = false;
  bool cancelled = false;

  bool active() const { return !cancelled && life.alive(); }

  void advance(float seconds) {
    if (!active() || (node && !node->onStage())) return;
    elapsed += seconds;
    // Time over is not carried on: with an interval of 0.5, frames of 0.2 and a slack under 0.1,
    // it fires at 0.6, passes 0.6 and starts again from 0.
    if (elapsed + timeSlack < interval) return;
    // Set before the call, or a repeating timer that cancels itself in its call-back would be
    // revived.
    cancelled = once;
    callback(static_cast<float>(std::exchange(elapsed, 0)));
  }
};

Scheduler::Scheduler() : actions_(std::make_unique<ActionRunner>()) {}

Scheduler::~Scheduler() {
  // A posted task may hold a copy of the queue.
  std::vector<std::function<void()>> dropped;
  // Locals die in reverse order, so the lock goes before the tasks, whose captures may post as
  // they are destroyed.
  const std::scoped_lock lock(mainThread_.tasks_->mutex);
  dropped.swap(mainThread_.tasks_->posted);
}

void Scheduler::everyFrame(const Object& owner, std::string_view name, TimerCallback callback) {
  add(owner, name, 0, std::move(callback));
}

void Scheduler::every(const Object& owner, std::string_view name, float seconds, TimerCallback callback) {
  add(owner, name, seconds, std::move(callback));
}

void Scheduler::after(const Object& owner, std::string_view name, float seconds, TimerCallback callback) {
  add(owner, name, seconds, std::move(callback)).once = true;
}

Scheduler::Timer& Scheduler::add(const Object& owner, std::string_view name, float seconds, TimerCallback callback) {
  unschedule(owner, name);
  Timer timer{&owner, dynamic_cast<const Node*>(&owner), owner.life(), std::string(name), std::move(callback), seconds};
  // On the heap, so that the index's pointers hold when the list grows.
  Timer& added = *timers_.emplace_back(std::make_unique<Timer>(std::move(timer)));
  byOwner_[&owner].push_back(&added);
  return added;
}

Scheduler::Timer* Scheduler::find(const Object& owner, std::string_view name) const {
  const auto mine = byOwner_.find(&owner);
  if (mine == byOwner_.end()) return nullptr;
  for (Timer* timer : mine->second) {
    // Until the sweep, a cancelled timer stays listed beside its replacement of the same name.
    if (timer->active() && timer->name == name) return timer;
  }
  return nullptr;
}

void Scheduler::unschedule(const Object& owner, std::string_view name) {
  if (Timer* timer = find(owner, name)) timer->cancelled = true;
}

void Scheduler::unscheduleAll(const Object& owner) {
  const auto mine = byOwner_.find(&owner);
  if (mine == byOwner_.end()) return;
  for (Timer* timer : mine->second) timer->cancelled = true;
}

bool Scheduler::isScheduled(const Object& owner, std::string_view name) const { return find(owner, name) != nullptr; }

std::size_t Scheduler::timerCount() const { return std::ranges::count_if(timers_, &Timer::active); }

double Scheduler::soonestOnce() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& timer : timers_) {
    if (timer->once && timer->active() && (!timer->node || timer->node->onStage())) {
      // In scaled seconds, since `elapsed` adds up what `tick` has scaled.
      soonest = std::min(soonest, timer->interval - timer->elapsed);
    }
  }
  return soonest;
}

void Scheduler::tick(float seconds) {
  // Whatever this frame adds lies past these counts, and so waits for the next.
  const std::size_t actionCount = actions_->size();
  const std::size_t timerCount = timers_.size();
  const float scaled = seconds * timeScale_;

  mainThread_.runPosted();
  actions_->advance(actionCount, scaled);
  // By index, since a call-back that adds a timer may move the list's storage.
  for (std::size_t i = 0; i < timerCount; ++i) timers_[i]->advance(scaled);

  sweep(timers_, [this](const Timer& timer) {
    if (timer.active()) return false;
    // The index lets go first, while the timer still exists to be looked up.
    forget(timer);
    return true;
  });
}

void Scheduler::forget(const Timer& timer) {
  const auto mine = byOwner_.find(timer.owner);
  std::erase(mine->second, &timer);
  if (mine->second.empty()) byOwner_.erase(mine);
}

Scheduler& scheduler() { return service<Scheduler>(); }

}  // namespace engine
