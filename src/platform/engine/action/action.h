#pragma once

#include <memory>

namespace engine {

class Action;
class Node;

/// One run of an action on a node.
struct Playback {
  Node& node;
  /// Set when a call-back stops the action or removes the node; nothing more of the action happens then.
  bool stopped = false;
  /// How many more rounds loops may finish this frame. It bounds the work that a damaged action file can ask for.
  int roundsLeft = 0;
};

/// The inside of an action. Most are made with `act::tween` rather than by deriving from this.
class Motion {
 public:
  explicit Motion(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Motion() = default;

  double duration() const { return duration_; }

  virtual std::unique_ptr<Motion> clone() const = 0;
  virtual Action reversed() const = 0;
  /// Makes whatever its rounds will run, so that playing it allocates nothing after its first start. A composite
  /// makes its running copies here, or as it first enters each, if it was not made ready.
  virtual void ready() {}
  /// Called before the first `seek` of every round.
  virtual void start(Node& node) = 0;
  /// Shows the motion as it is `time` seconds in. An easing may ask for a time a little outside the duration.
  virtual void seek(Playback& playback, double time) = 0;

 private:
  double duration_;
};

/// Something a node does over time. A plain value: a copy runs independently. See actions.h for how to make one.
class Action {
 public:
  /// Does nothing, in no time.
  Action() = default;
  explicit Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
  Action(const Action& other) : motion_(other.motion_ ? other.motion_->clone() : nullptr) {}
  Action(Action&&) = default;
  Action& operator=(const Action& other) { return *this = Action(other); }
  Action& operator=(Action&&) = default;

  explicit operator bool() const { return motion_ != nullptr; }
  /// In seconds; infinite for one that goes on for ever.
  double duration() const { return motion_ ? motion_->duration() : 0; }
  /// The same played backwards. An action towards a fixed goal is its own reverse.
  Action reversed() const { return motion_ ? motion_->reversed() : Action(); }

  void ready() {
    if (motion_) motion_->ready();
  }
  void start(Node& node) {
    if (motion_) motion_->start(node);
  }
  void seek(Playback& playback, double time) {
    if (motion_ && !playback.stopped) motion_->seek(playback, time);
  }

 private:
  std::unique_ptr<Motion> motion_;
};

}  // namespace engine
