#include "platform/engine/action/action_runner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/scene/node.h"

namespace engine {
namespace {

constexpr int roundsPerFrame = 1000;

bool goesOnForEver(const RunningAction& running) { return !std::isfinite(running.action.duration()); }

}  // namespace

std::unique_ptr<RunningAction> RunningAction::make(Node& node, Action action, int tag) {
  constexpr std::size_t own = CopyBlock::roomFor(sizeof(RunningAction));
  // The action itself goes in the block too, where it can, before the room that its copies will take.
  const std::size_t copied = action.copyRoom();
  const std::size_t room = copied > 0 ? copied : action.readyRoom();
  auto* const bytes = static_cast<std::byte*>(::operator new(own + room));
  CopyBlock copies(bytes + own, room);
  if (copied > 0) action = action.copyIn(copies);
  return std::unique_ptr<RunningAction>(new (bytes) RunningAction{copies, std::move(action), {node}, tag});
}

ActionRunner::~ActionRunner() {
  for (const auto& running : running_) {
    if (running) finish(*running);
  }
  for (const auto& waiting : waiting_) finish(*waiting);
}

RunningAction& ActionRunner::start(Node& node, Action action, int tag) {
  std::unique_ptr<RunningAction> made = RunningAction::make(node, std::move(action), tag);
  RunningAction& started = *made;
  const bool waits = node.outOfSight() && goesOnForEver(started);
  std::vector<std::unique_ptr<RunningAction>>& place = waits ? waiting_ : running_;
  started.waiting = waits;
  started.slot = static_cast<std::uint32_t>(place.size());
  place.push_back(std::move(made));
  return started;
}

std::size_t ActionRunner::endingCount(double within) const {
  return std::ranges::count_if(running_, [within](const auto& running) {
    if (!running) return false;
    const double duration = running->action.duration();
    return !running->playback.stopped && running->playback.node.onStage() && std::isfinite(duration) &&
           duration - running->elapsed <= within + timeSlack;
  });
}

void ActionRunner::advance(std::size_t count, float seconds) {
  for (std::size_t i = 0; i < count; ++i) {
    if (RunningAction* running = running_[i].get()) {
      advancing_ = running;
      advance(*running, seconds);
    }
  }
  advancing_ = nullptr;

  // Those that are over are destroyed only once the list is whole again, since what their call-backs captured may
  // well start or stop others as it goes.
  std::vector<std::unique_ptr<RunningAction>> over;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    std::unique_ptr<RunningAction>& entry = running_[i];
    if (!entry) continue;
    if (entry->playback.stopped) {
      over.push_back(std::move(entry));
      continue;
    }
    entry->slot = static_cast<std::uint32_t>(kept);
    if (kept != i) running_[kept] = std::move(entry);
    ++kept;
  }
  running_.resize(kept);
}

void ActionRunner::stop(RunningAction& running) {
  if (std::exchange(running.playback.stopped, true) || &running == advancing_) return;
  // Out of its place first: freeing it may stop or start others.
  const std::unique_ptr<RunningAction> gone =
      std::move(running.waiting ? waiting_[running.slot] : running_[running.slot]);
  if (running.waiting) closeWaitingGap(running.slot);
}

void ActionRunner::wait(RunningAction& running) {
  // The one advancing now is left where it is, where a call-back of its own may stop it.
  if (running.waiting || running.playback.stopped || &running == advancing_ || !goesOnForEver(running)) return;
  std::unique_ptr<RunningAction> moved = std::move(running_[running.slot]);
  running.waiting = true;
  running.slot = static_cast<std::uint32_t>(waiting_.size());
  waiting_.push_back(std::move(moved));
}

void ActionRunner::resume(RunningAction& running) {
  if (!running.waiting) return;
  const std::uint32_t from = running.slot;
  running.waiting = false;
  running.slot = static_cast<std::uint32_t>(running_.size());
  running_.push_back(std::move(waiting_[from]));
  closeWaitingGap(from);
}

void ActionRunner::closeWaitingGap(std::uint32_t slot) {
  if (slot + 1 != waiting_.size()) {
    waiting_[slot] = std::move(waiting_.back());
    waiting_[slot]->slot = slot;
  }
  waiting_.pop_back();
}

void ActionRunner::advance(RunningAction& running, float seconds) {
  Playback& playback = running.playback;
  if (playback.stopped || !playback.node.onStage()) return;
  if (!std::exchange(running.started, true)) {
    running.action.ready(running.copies);
    running.action.start(playback.node);
  }

  running.elapsed += seconds;
  const double duration = running.action.duration();
  const bool over = running.elapsed + timeSlack >= duration;
  playback.roundsLeft = roundsPerFrame;
  running.action.seek(playback, over ? duration : running.elapsed);
  if (over) finish(running);
}

void ActionRunner::finish(RunningAction& running) {
  // The node of a stopped action has forgotten it, and may be gone.
  if (!std::exchange(running.playback.stopped, true)) running.playback.node.actions_.remove(&running);
}

}  // namespace engine
