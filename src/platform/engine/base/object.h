#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Tells whether an object still lives, without keeping it alive. An empty one watches nothing and is never alive.
class Life {
 public:
  Life() = default;
  bool alive() const { return alive_ && *alive_; }

 private:
  friend class Object;
  explicit Life(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

  std::shared_ptr<const bool> alive_;
};

/// Something that timers, subscriptions, call-backs and handles can be tied to. They all end when its life does: for
/// a node that is when it is removed, for anything else when it is destroyed.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool alive() const { return !ended_; }
  Life life() const;

  /// Runs `step` when this life ends, or at once if it has. Steps run newest first.
  void atEnd(std::function<void()> step);

  /// Wraps a call-back so that it does nothing once this life has ended.
  template <class Callback>
  auto guard(Callback callback) const {
    return [ life = life(), callback = std::move(callback) ]<class... Args>(Args && ... args) mutable
      requires std::invocable<Callback&, Args...>
    {
      if (life.alive()) std::invoke(callback, std::forward<Args>(args)...);
    };
  }

 protected:
  void endLife();

 private:
  bool ended_ = false;
  mutable std::shared_ptr<bool> alive_;  // made when somebody first watches
  std::vector<std::function<void()>> endSteps_;
};

/// A weak reference: null once the object's life has ended. This is how a node is kept past the current call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), life_(object ? object->life() : Life()) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Handle(const Handle<Derived>& other) : Handle(other.get()) {}

  T* get() const { return life_.alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Handle& handle, const T* object) { return handle.get() == object; }

 private:
  T* object_ = nullptr;
  Life life_;
};

}  // namespace engine
