#include <algorithm>
#include <limits>
#include <memory>

#include "platform/engine/action/actions.h"

namespace engine::act {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

double totalDuration(const std::vector<Action>& actions) {
  double total = 0;
  for (const Action& action : actions) total += action.duration();
  return total;
}

double longestDuration(const std::vector<Action>& actions) {
  double longest = 0;
  for (const Action& action : actions) longest = std::max(longest, action.duration());
  return longest;
}

/// The actions of a composite, in one block with their count, shared by its copies.
class Steps {
 public:
  explicit Steps(std::vector<Action> actions)
      : size_(actions.size()), actions_(std::make_shared<Action[]>(actions.size())) {
    std::ranges::move(actions, actions_.get());
  }

  std::size_t size() const { return size_; }
  const Action& operator[](std::size_t index) const { return actions_[index]; }
  const Action* begin() const { return actions_.get(); }
  const Action* end() const { return actions_.get() + size_; }

 private:
  std::size_t size_;
  std::shared_ptr<Action[]> actions_;  // never changed once made
};

// A composite shares the actions that it is made of with its copies, and never runs them: it runs copies of them, made
// when it is made ready to run (or as it first enters each) and kept for the rounds after. A copy that is not running
// holds none of them.

/// Only moves forward: a step that an overshooting easing has finished is not entered again.
class Sequence final : public Motion {
 public:
  explicit Sequence(std::vector<Action> steps) : Motion(totalDuration(steps)), steps_(std::move(steps)) {}

  /// Goes on from where `other` is, with a copy of the step that runs: the others are copied as they are entered.
  Sequence(const Sequence& other)
      : Motion(other), steps_(other.steps_), current_(other.current_), currentStart_(other.currentStart_) {
    if (!other.running_) return;
    running_ = std::make_unique<Action[]>(steps_.size());
    running_[current_] = other.running_[current_];
  }

  std::unique_ptr<Motion> clone() const override { return std::make_unique<Sequence>(*this); }

  Action reversed() const override {
    std::vector<Action> backwards;
    for (std::size_t step = steps_.size(); step > 0; --step) backwards.push_back(steps_[step - 1].reversed());
    return sequence(std::move(backwards));
  }

  void ready() override {
    if (!running_) running_ = std::make_unique<Action[]>(steps_.size());
    for (std::size_t step = 0; step < steps_.size(); ++step) {
      if (!running_[step]) running_[step] = steps_[step];
      running_[step].ready();
    }
  }

  void start(Node& node) override {
    currentStart_ = 0;
    enter(0, node);
  }

  void seek(Playback& playback, double time) override {
    while (current_ + 1 < steps_.size() && time >= currentStart_ + steps_[current_].duration()) {
      running_[current_].seek(playback, steps_[current_].duration());
      if (playback.stopped) return;
      currentStart_ += steps_[current_].duration();
      enter(current_ + 1, playback.node);
    }
    const double length = steps_[current_].duration();
    Action& running = running_[current_];
    if (time >= duration()) return running.seek(playback, length + (time - duration()));
    running.seek(playback, current_ == 0 ? time : std::max(time - currentStart_, 0.0));
  }

 private:
  /// A step entered again, as by a loop's next round, starts its copy over.
  void enter(std::size_t step, Node& node) {
    if (!running_) running_ = std::make_unique<Action[]>(steps_.size());
    Action& running = running_[step];
    if (!running) running = steps_[step];
    current_ = step;
    running.start(node);
  }

  Steps steps_;
  /// The running copy of each step entered so far, in the steps' order; none until the sequence starts.
  std::unique_ptr<Action[]> running_;
  std::size_t current_ = 0;
  double currentStart_ = 0;
};

class Spawn final : public Motion {
 public:
  explicit Spawn(std::vector<Action> parts) : Motion(longestDuration(parts)), parts_(std::move(parts)) {}

  std::unique_ptr<Motion> clone() const override { return std::make_unique<Spawn>(*this); }

  Action reversed() const override {
    std::vector<Action> backwards;
    for (const Action& part : parts_) {
      const double wait = duration() == endless ? 0 : duration() - part.duration();
      backwards.push_back(sequence(delay(static_cast<float>(wait)), part.reversed()));
    }
    return spawn(std::move(backwards));
  }

  void ready() override {
    copyParts();
    for (Part& part : running_) part.action.ready();
  }

  void start(Node& node) override {
    copyParts();
    for (Part& part : running_) {
      part.finished = false;
      part.action.start(node);
    }
  }

  void seek(Playback& playback, double time) override {
    for (Part& part : running_) {
      if (part.finished) continue;
      // The longest parts never finish early, so that they follow an easing past the end and back.
      const double length = part.action.duration();
      part.finished = length < duration() && time >= length;
      part.action.seek(playback, part.finished ? length : time);
    }
  }

 private:
  /// Copied once: another round starts the same copies over.
  void copyParts() {
    if (!running_.empty()) return;
    running_.reserve(parts_.size());
    for (const Action& part : parts_) running_.push_back({part});
  }

  /// Each with its own flag, so that a figure's many key frames cost one block each and not two.
  struct Part {
    Action action;
    bool finished = false;
  };

  Steps parts_;
  std::vector<Part> running_;
};

class Loop final : public Motion {
 public:
  /// `times` is a whole number above 0, or endless.
  Loop(Action body, double times)
      : Motion(times == endless ? endless : body.duration() * times),
        body_(std::make_shared<const Action>(std::move(body))),
        times_(times) {}

  std::unique_ptr<Motion> clone() const override { return std::make_unique<Loop>(*this); }
  Action reversed() const override { return Action(std::make_unique<Loop>(body_->reversed(), times_)); }

  void ready() override {
    if (!running_) running_ = *body_;
    running_.ready();
  }

  void start(Node& node) override {
    rounds_ = 0;
    roundStart_ = 0;
    if (!running_) running_ = *body_;  // each round starts this copy over
    running_.start(node);
  }

  void seek(Playback& playback, double time) override {
    const double length = body_->duration();
    while (rounds_ < times_ && (time >= roundStart_ + length || time >= duration())) {
      if (playback.stopped || playback.roundsLeft-- <= 0) return;
      running_.seek(playback, length);
      roundStart_ += length;
      if (++rounds_ < times_) running_.start(playback.node);
      if (length == 0 && times_ == endless) return;  // once a frame is as often as it can be seen
    }
    if (rounds_ < times_) running_.seek(playback, std::max(time - roundStart_, 0.0));
  }

 private:
  std::shared_ptr<const Action> body_;
  Action running_;
  double times_;
  double rounds_ = 0;
  double roundStart_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
  return steps.empty() ? Action() : Action(std::make_unique<Sequence>(std::move(steps)));
}

Action spawn(std::vector<Action> parts) {
  return parts.empty() ? Action() : Action(std::make_unique<Spawn>(std::move(parts)));
}

Action repeat(Action body, int times) {
  return times > 0 ? Action(std::make_unique<Loop>(std::move(body), times)) : Action();
}

Action forever(Action body) { return Action(std::make_unique<Loop>(std::move(body), endless)); }

}  // namespace engine::act
