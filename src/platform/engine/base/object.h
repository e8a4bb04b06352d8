#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The flag that tells whether an object lives. Flags are kept side by side in blocks that are never given back, and
/// one is taken again once its object and every `Life` of it have let go of it, so that watching an object costs no
/// allocation of its own.
struct LifeFlag {
  std::atomic<std::uint32_t> holders{0};
  std::atomic<bool> alive{false};
  LifeFlag* nextFree = nullptr;
};

/// Tells whether an object still lives, without keeping it alive. An empty one watches nothing and is never alive.
/// Copies may be made and let go of on any thread.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : flag_(hold(other.flag_)) {}
  Life(Life&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(flag_, other.flag_);
    return *this;
  }
  ~Life() { release(flag_); }

  bool alive() const { return flag_ && flag_->alive.load(std::memory_order_relaxed); }

 private:
  friend class Object;
  explicit Life(LifeFlag* flag) : flag_(hold(flag)) {}

  static LifeFlag* hold(LifeFlag* flag) {
    if (flag) flag->holders.fetch_add(1, std::memory_order_relaxed);
    return flag;
  }
  static void release(LifeFlag* flag);

  LifeFlag* flag_ = nullptr;
};

/// While one is open, the flags that its thread lets go of are given back together when it closes, rather than each
/// at once: for the end of a frame that frees a long list, a flag for each of its nodes.
class LivesEnding {
 public:
  LivesEnding();
  LivesEnding(const LivesEnding&) = delete;
  LivesEnding& operator=(const LivesEnding&) = delete;
  ~LivesEnding();

 private:
  friend class Life;
  void keep(LifeFlag* flag);

  LivesEnding* outer_;
  LifeFlag* first_ = nullptr;
  LifeFlag* last_ = nullptr;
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
  struct EndStep {
    std::function<void()> step;
    std::unique_ptr<EndStep> next;
  };

  /// Taken when somebody first watches; the object holds it as a `Life` does.
  mutable LifeFlag* flag_ = nullptr;
  /// The newest first. Most objects have none, and one that has is given a block for each, as a list of them would
  /// have: so that an object without costs a pointer rather than a list's three.
  std::unique_ptr<EndStep> endSteps_;
  bool ended_ = false;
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
