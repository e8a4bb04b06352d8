#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/action/action.h"

namespace engine::act {

/// Makes the reverse of an action; left empty, the action is its own reverse.
using Reverse = std::function<Action()>;

namespace detail {

template <class Begin, class Apply>
class Tween final : public MotionOf<Tween<Begin, Apply>> {
 public:
  Tween(double seconds, Begin begin, Apply apply, Reverse reverse)
      : MotionOf<Tween>(seconds), how_(Shared<How>::make(std::move(begin), std::move(apply), std::move(reverse))) {}

  // A copy shares the functions, and whatever they hold, with the action that it was made from.
  Action reversed() const override { return how_->reverse ? how_->reverse() : Action(this->clone()); }
  void start(Node& node) override { state_ = how_->begin(node); }
  void seek(Playback& playback, double time) override {
    how_->apply(playback.node, state_, this->duration() > 0 ? static_cast<float>(time / this->duration()) : 1.f);
  }

 private:
  struct How {
    How(Begin begin, Apply apply, Reverse reverse)
        : begin(std::move(begin)), apply(std::move(apply)), reverse(std::move(reverse)) {}

    Begin begin;
    Apply apply;
    Reverse reverse;
  };

  Shared<How> how_;
  std::invoke_result_t<const Begin&, Node&> state_{};
};

}  // namespace detail

/// An action from two functions. `begin(node)` answers whatever must be remembered of the node when a round starts;
/// `apply(node, remembered, progress)` then shows the action at a progress that ends on exactly 1. Copies of the action
/// share both, so they must not change what they hold.
template <class Begin, class Apply>
Action tween(double seconds, Begin begin, Apply apply, Reverse reverse = {}) {
  return Action(
      std::make_unique<detail::Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply), std::move(reverse)));
}

/// An action that takes no time and does one thing to its node.
Action instant(std::function<void(Node&)> effect, Reverse reverse = {});

}  // namespace engine::act
