#pragma once

#include <functional>

namespace engine {

namespace detail {
void onShutDown(std::function<void()> destroy);

template <class T>
T& made(T*& instance) {
  if (!instance) {
    instance = new T();
    onShutDown([&instance] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}
}  // namespace detail

/// A service that one owner alone writes derives from `KeptBy<Key>`, where `Key` is a type that only the owner can
/// make, and which answers everyone else with `template <class T> static const T& read()`.
template <class Key>
struct KeptBy {
  using ServiceKey = Key;
};

template <class T>
concept Kept = requires { typename T::ServiceKey; };

/// The one `T` of the process, made on first use. Main thread only.
///
/// Every long-lived object is reached this way, and no other static holds state, so that `shutDownServices` leaves
/// the process as it was before the game started.
template <class T>
  requires(!Kept<T>)
T& service() {
  static T* instance = nullptr;
  return detail::made(instance);
}

/// A kept service, for its owner to write.
template <class T>
  requires Kept<T>
T& service(typename T::ServiceKey) {
  static T* instance = nullptr;
  return detail::made(instance);
}

/// A kept service, read only: the same object that its owner writes.
template <class T>
  requires Kept<T>
const T& service() {
  return T::ServiceKey::template read<T>();
}

/// Runs `step` at the next shutdown, while all services still exist. For state outside any service, such as the
/// `g_...` values, and for whatever must be gone before the services go, such as the running scene.
void beforeShutDown(std::function<void()> step);

/// Destroys every service, newest first. A phone just ends the process; the desktop host and the tests call this to
/// stop, or to start the game anew.
void shutDownServices();

}  // namespace engine
