#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "platform/engine/base/object.h"

/// Something to call later that may outlive whoever asked for it, such as the answer to a confirmation. It does nothing
/// once its owner's life has ended: `{*this, &BagLayer::buyPage}` or `{*this, [this, slot] { sell(slot); }}`.
class Callback {
 public:
  Callback() = default;

  template <std::derived_from<engine::Object> Owner, class Handler>
  Callback(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      call_ = owner.guard([&owner, handler] { (owner.*handler)(); });
    } else {
      call_ = owner.guard(std::move(handler));
    }
  }

  /// For a call that captures only values, and so needs no owner.
  template <std::invocable<> Handler>
  static Callback unowned(Handler handler) {
    Callback callback;
    callback.call_ = std::move(handler);
    return callback;
  }

  explicit operator bool() const { return call_ != nullptr; }
  void operator()() const {
    if (call_) call_();
  }

 private:
  std::function<void()> call_;
};
