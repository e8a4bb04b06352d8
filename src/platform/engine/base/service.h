#pragma once

#include <functional>

namespace engine {

namespace detail {
void onShutDown(std::function<void()> destroy);
}

/// The one `T` of the process, made on first use. Main thread only.
///
/// Every long-lived object is reached this way, and no other static holds state, so that `shutDownServices` leaves
/// the process as it was before the game started.
template <class T>
T& service() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::onShutDown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Runs `step` at the next shutdown, while all services still exist. For state outside any service, such as the
/// `g_...` values, and for whatever must be gone before the services go, such as the running scene.
void beforeShutDown(std::function<void()> step);

/// Destroys every service, newest first. A phone just ends the process; the desktop host and the tests call this to
/// stop, or to start the game anew.
void shutDownServices();

}  // namespace engine
