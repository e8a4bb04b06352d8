#include <algorithm>
#include <cstdint>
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

/// The actions of a composite, shared by its copies, each of which holds a pointer to them.
class Steps {
 public:
  explicit Steps(std::vector<Action> actions) : actions_(Shared<std::vector<Action>>::make(std::move(actions))) {}

  std::size_t size() const { return actions_->size(); }
  const Action& operator[](std::size_t index) const { return (*actions_)[index]; }
  const Action* begin() const { return actions_->data(); }
  const Action* end() const { return actions_->data() + actions_->size(); }

 private:
  Shared<std::vector<Action>> actions_;
};

/// A composite's running copies of its pieces: in the block that it is made ready in, where that has room, else on
/// the heap.
template <class Piece>
class Pieces {
 public:
  Pieces() = default;
  Pieces(std::size_t count, CopyBlock* block) : count_(static_cast<std::uint32_t>(count)) {
    void* room = block ? block->take(sizeof(Piece) * count) : nullptr;
    inBlock_ = room != nullptr;
    items_ = static_cast<Piece*>(inBlock_ ? room : ::operator new(sizeof(Piece) * count));
    std::uninitialized_value_construct_n(items_, count);
  }
  Pieces(Pieces&& other) noexcept
      : items_(std::exchange(other.items_, nullptr)),
        count_(std::exchange(other.count_, 0)),
        inBlock_(other.inBlock_) {}
  Pieces& operator=(Pieces&& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(count_, other.count_);
    std::swap(inBlock_, other.inBlock_);
    return *this;
  }
  ~Pieces() {
    if (!items_) return;
    std::destroy_n(items_, count_);
    if (!inBlock_) ::operator delete(items_);
  }

  static std::size_t room(std::size_t count) { return CopyBlock::roomFor(sizeof(Piece) * count); }

  explicit operator bool() const { return items_ != nullptr; }
  Piece& operator[](std::size_t index) const { return items_[index]; }
  Piece* begin() const { return items_; }
  Piece* end() const { return items_ + count_; }

 private:
  Piece* items_ = nullptr;
  std::uint32_t count_ = 0;  // as many as the composite's pieces, which a file can't make more of
  bool inBlock_ = false;
};

/// The room that copies of `actions`, made ready, take in a block.
std::size_t roomOf(const Steps& actions) {
  std::size_t room = 0;
  for (const Action& action : actions) room += action.copyRoom();
  return room;
}

// A composite shares the actions that it is made of with its copies, and never runs them: it runs copies of them, made
// when it is made ready to run (or as it first enters each) and kept for the rounds after. A copy that is not running
// holds none of them.

/// Only moves forward: a step that an overshooting easing has finished is not entered again.
class Sequence final : public MotionOf<Sequence> {
 public:
  explicit Sequence(std::vector<Action> steps) : MotionOf(totalDuration(steps)), steps_(std::move(steps)) {}

  /// Goes on from where `other` is, with a copy of the step that runs: the others are copied as they are entered.
  Sequence(const Sequence& other)
      : MotionOf(other), steps_(other.steps_), current_(other.current_), currentStart_(other.currentStart_) {
    if (!other.running_) return;
    running_ = Pieces<Action>(steps_.size(), nullptr);
    running_[current_] = other.running_[current_];
  }

  Action reversed() const override {
    std::vector<Action> backwards;
    for (std::size_t step = steps_.size(); step > 0; --step) backwards.push_back(steps_[step - 1].reversed());
    return sequence(std::move(backwards));
  }

  std::size_t readyRoom() const override { return Pieces<Action>::room(steps_.size()) + roomOf(steps_); }

  void ready(CopyBlock& block) override {
    if (!running_) running_ = Pieces<Action>(steps_.size(), &block);
    for (std::size_t step = 0; step < steps_.size(); ++step) {
      if (!running_[step]) running_[step] = steps_[step].copyIn(block);
      running_[step].ready(block);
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
    if (!running_) running_ = Pieces<Action>(steps_.size(), nullptr);
    Action& running = running_[step];
    if (!running) running = steps_[step];
    current_ = step;
    running.start(node);
  }

  Steps steps_;
  /// The running copy of each step entered so far, in the steps' order; none until the sequence starts.
  Pieces<Action> running_;
  std::size_t current_ = 0;
  double currentStart_ = 0;
};

class Spawn final : public MotionOf<Spawn> {
 public:
  explicit Spawn(std::vector<Action> parts) : MotionOf(longestDuration(parts)), parts_(std::move(parts)) {}
  /// Goes on from where `other` is, with copies of its parts.
  Spawn(const Spawn& other) : MotionOf(other), parts_(other.parts_) {
    if (!other.running_) return;
    running_ = Pieces<Part>(parts_.size(), nullptr);
    std::ranges::copy(other.running_, running_.begin());
  }

  Action reversed() const override {
    std::vector<Action> backwards;
    for (const Action& part : parts_) {
      const double wait = duration() == endless ? 0 : duration() - part.duration();
      backwards.push_back(sequence(delay(static_cast<float>(wait)), part.reversed()));
    }
    return spawn(std::move(backwards));
  }

  std::size_t readyRoom() const override { return Pieces<Part>::room(parts_.size()) + roomOf(parts_); }

  void ready(CopyBlock& block) override {
    copyParts(&block);
    for (Part& part : running_) part.action.ready(block);
  }

  void start(Node& node) override {
    copyParts(nullptr);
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
  void copyParts(CopyBlock* block) {
    if (running_) return;
    running_ = Pieces<Part>(parts_.size(), block);
    CopyBlock none;  // where nothing has room, so that each copy goes on the heap
    for (std::size_t part = 0; part < parts_.size(); ++part)
      running_[part].action = parts_[part].copyIn(block ? *block : none);
  }

  /// Each with its own flag, so that a figure's many key frames cost one block each and not two.
  struct Part {
    Action action;
    bool finished = false;
  };

  Steps parts_;
  Pieces<Part> running_;
};

class Loop final : public MotionOf<Loop> {
 public:
  /// `times` is a whole number above 0, or endless.
  Loop(Action body, double times)
      : MotionOf(times == endless ? endless : body.duration() * times),
        body_(Shared<Action>::make(std::move(body))),
        times_(times) {}

  Action reversed() const override { return Action(std::make_unique<Loop>(body_->reversed(), times_)); }

  std::size_t readyRoom() const override { return body_->copyRoom(); }
  void ready(CopyBlock& block) override {
    if (!running_) running_ = body_->copyIn(block);
    running_.ready(block);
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
  Shared<Action> body_;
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
