#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/event.h"
#include "platform/engine/base/object.h"

struct SubscriptionOptions {
  /// The group that the subscription runs with and can be removed with. By default, the owner's class.
  std::optional<std::string> classType;
};

namespace eventBus {

/// The one parameter of a callable, where it has exactly one and is no template.
template <class Callable>
struct Parameter {};
template <class Result, class Parameter_>
struct Parameter<Result (*)(Parameter_)> {
  using type = Parameter_;
};
template <class Result, class Class, class Parameter_>
struct Parameter<Result (Class::*)(Parameter_)> {
  using type = Parameter_;
};
template <class Result, class Class, class Parameter_>
struct Parameter<Result (Class::*)(Parameter_) const> {
  using type = Parameter_;
};
template <class Callable>
  requires requires { &Callable::operator(); }
struct Parameter<Callable> : Parameter<decltype(&Callable::operator())> {};

/// A handler that says what it takes must take the payload itself, by value or by reference.
template <class Handler, class Payload>
concept TakesPayload = !requires { typename Parameter<Handler>::type; } ||
                       std::same_as<std::remove_cvref_t<typename Parameter<Handler>::type>, Payload>;

}  // namespace eventBus

/// A handler of an `Event<Payload>`: it takes the payload, or nothing. `Self` is the owner, for a member function.
template <class Handler, class Payload, class... Self>
concept EventHandler =
    std::invocable<Handler&, Self...> || (!std::is_void_v<Payload> && eventBus::TakesPayload<Handler, Payload> &&
                                          std::invocable<Handler&, Self..., const Payload&>);

/// The event bus. Subscriptions to one name are grouped by class type; groups run in the order in which they were
/// first registered, and a group's subscriptions in their own order. A handler may fire, subscribe and unsubscribe:
/// what it adds to the running event still runs, and what it removes does not. Every subscriber hears exactly what
/// was fired; one name carries one payload type.
class EventListener : public engine::Object {
 public:
  /// Hears the payload as it was fired: empty for an `Event<>`, else a `std::reference_wrapper` to it.
  using Delivery = std::function<void(const std::any&)>;
  /// Hears every event before its subscribers do, with the number or text that it carries, if any.
  using Tracer = std::function<void(std::string_view name, std::string_view shown)>;

  static EventListener& sharedEventListener();
  ~EventListener() override { endLife(); }

  /// The subscription ends with `owner`'s life, whatever the handler calls.
  void addEvent(engine::Object& owner, std::string_view name, std::type_index payload, Delivery delivery,
                SubscriptionOptions options = {});
  void handleEvent(std::string_view name, std::type_index payload, const std::any& data, std::string_view shown);
  /// Removes the whole group, whoever owns its subscriptions.
  void removeEventWithEventType(std::string_view name, std::string_view classType);
  void removeEventWithOwner(std::string_view name, const engine::Object& owner);

  std::size_t subscriptionCount() const;
  /// The names that a live subscription of an owner that `picked` chooses is to.
  std::set<std::string> namesHeardBy(const std::function<bool(const engine::Object&)>& picked) const;
  void setTracer(Tracer tracer) { tracer_ = std::move(tracer); }
  bool tracing() const { return static_cast<bool>(tracer_); }

 private:
  struct EventObject;
  struct Subscription {
    engine::Handle<const engine::Object> owner;  // null once the owner's life has ended
    Delivery delivery;
    EventObject* group;
    bool ended = false;
  };
  struct EventObject {
    std::string classType;
    std::list<std::shared_ptr<Subscription>> subscriptions;
    std::size_t live = 0;
  };
  struct Channel {
    std::type_index payload;
    std::list<EventObject> entries;
    int dispatchDepth = 0;
    std::size_t live = 0;
    std::size_t ended = 0;  // still listed

    /// Marks the subscription over, and hands back its handler to be destroyed by the caller once the lists are
    /// whole, unless a dispatch may be running it.
    [[nodiscard]] Delivery end(Subscription& subscription);
    /// Frees what has ended, unless a dispatch is walking over it.
    void sweep();
    /// Sweeps once as much has ended as still lives, so that ending many subscriptions one by one costs each of them
    /// a share of one sweep, not a sweep each.
    void tidy();
  };
  Channel& channel(std::string_view name, std::type_index payload);
  Channel* findChannel(std::string_view name);

  std::map<std::string, Channel, std::less<>> channels_;
  Tracer tracer_;
};

namespace eventBus {

/// How the tracer shows a payload: a number, a text, or nothing for a record.
template <class Payload>
std::string shown(const Payload& payload) {
  if constexpr (std::is_enum_v<Payload>) {
    return std::to_string(static_cast<long long>(payload));
  } else if constexpr (std::integral<Payload>) {
    return std::to_string(payload);
  } else if constexpr (std::convertible_to<const Payload&, std::string_view>) {
    return std::string(std::string_view(payload));
  } else {
    return {};
  }
}

template <class Payload>
void deliver(const Event<Payload>& event, const Payload& payload) {
  auto& bus = EventListener::sharedEventListener();
  bus.handleEvent(event.name, typeid(Payload), std::any(std::cref(payload)), bus.tracing() ? shown(payload) : "");
}

}  // namespace eventBus

/// Calls every subscriber of `event` before it returns.
void fire(const Event<>& event);

template <class Payload, EventValue<Payload> Value>
void fire(const Event<Payload>& event, Value&& value) {
  if constexpr (std::same_as<std::remove_cvref_t<Value>, Payload>) {
    eventBus::deliver(event, value);
  } else {
    eventBus::deliver(event, Payload(std::forward<Value>(value)));
  }
}

/// Listens to `event` for as long as `owner` lives. The handler is a callable or a member function of the owner, and
/// takes either nothing or the payload.
template <std::derived_from<engine::Object> Owner, class Payload, class Handler>
  requires EventHandler<Handler, Payload> ||
           (std::is_member_function_pointer_v<Handler> && EventHandler<Handler, Payload, Owner*>)
void subscribe(Owner& owner, const Event<Payload>& event, Handler handler, SubscriptionOptions options = {}) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    subscribe(owner, event, std::bind_front(handler, &owner), std::move(options));
  } else {
    EventListener::Delivery delivery;
    if constexpr (std::invocable<Handler&>) {
      delivery = [handler = std::move(handler)](const std::any&) mutable { handler(); };
    } else {
      delivery = [handler = std::move(handler)](const std::any& data) mutable {
        handler(std::any_cast<std::reference_wrapper<const Payload>>(data).get());
      };
    }
    EventListener::sharedEventListener().addEvent(owner, event.name, typeid(Payload), std::move(delivery),
                                                  std::move(options));
  }
}

/// Ends `owner`'s subscriptions to `event` early.
template <class Payload>
void unsubscribe(const engine::Object& owner, const Event<Payload>& event) {
  EventListener::sharedEventListener().removeEventWithOwner(event.name, owner);
}
