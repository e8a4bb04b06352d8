#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "platform/engine/base/object.h"

/// Something to call later that may outlive whoever asked for it, such as the answer to a confirmation. It does nothing
/// once its owner's life has ended: `{*this, &BagLayer::buyPage}` or `{*this, [this, slot] { sell(slot); }}`. A call
/// that is handed values, such as the gem that was chosen, names their types: `CallbackOf<int, int>`.
template <class... Args>
class CallbackOf {
 public:
  CallbackOf() = default;

  template <std::derived_from<engine::Object> Owner, class Handler>
  CallbackOf(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      call_ = owner.guard([&owner, handler](Args... args) { (owner.*handler)(args...); });
    } else {
      call_ = owner.guard(std::move(handler));
    }
  }

  /// For a call that captures only values, and so needs no owner.
  template <std::invocable<Args...> Handler>
  static CallbackOf unowned(Handler handler) {
    CallbackOf callback;
    callback.call_ = std::move(handler);
    return callback;
  }

  explicit operator bool() const { return call_ != nullptr; }
  void operator()(Args... args) const {
    if (call_) call_(args...);
  }

 private:
  std::function<void(Args...)> call_;
};

using Callback = CallbackOf<>;
