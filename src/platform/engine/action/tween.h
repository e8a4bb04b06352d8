#pragma once

#include <functional>
#include <type_traits>

#include "platform/engine/action/action.h"

namespace engine::act {

/// Makes the reverse of an action; left empty, the action is its own reverse.
using Reverse = std::function<Action()>;

namespace detail {

template <class Begin, class Apply>
class Tween final : public Motion {
 public:
  Tween(double seconds, Begin begin, Apply apply, Reverse reverse)
      : Motion(seconds), begin_(std::move(begin)), apply_(std::move(apply)), reverse_(std::move(reverse)) {}

  std::unique_ptr<Motion> clone() const override { return std::make_unique<Tween>(*this); }
  Action reversed() const override { return reverse_ ? reverse_() : Action(clone()); }
  void start(Node& node) override { state_ = begin_(node); }
  void seek(Playback& playback, double time) override {
    apply_(playback.node, state_, duration() > 0 ? static_cast<float>(time / duration()) : 1.f);
  }

 private:
  Begin begin_;
  Apply apply_;
  Reverse reverse_;
  std::invoke_result_t<Begin&, Node&> state_{};
};

}  // namespace detail

/// An action from two functions. `begin(node)` answers whatever must be remembered of the node when a round starts;
/// `apply(node, remembered, progress)` then shows the action at a progress that ends on exactly 1.
template <class Begin, class Apply>
Action tween(double seconds, Begin begin, Apply apply, Reverse reverse = {}) {
  return Action(
      std::make_unique<detail::Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply), std::move(reverse)));
}

/// An action that takes no time and does one thing to its node.
Action instant(std::function<void(Node&)> effect, Reverse reverse = {});

}  // namespace engine::act
