#pragma once

#include <concepts>
#include <functional>

namespace engine {

/// What a timer calls: any callable that takes either nothing or the seconds since its last call.
class TimerCallback {
 public:
  template <std::invocable<float> Callback>
    requires(!std::same_as<Callback, TimerCallback>)
  TimerCallback(Callback callback) : call_(std::move(callback)) {}

  template <std::invocable<> Callback>
    requires(!std::invocable<Callback, float>)
  TimerCallback(Callback callback) : call_([callback = std::move(callback)](float) mutable { callback(); }) {}

  void operator()(float seconds) const { call_(seconds); }

 private:
  std::function<void(float)> call_;
};

}  // namespace engine
