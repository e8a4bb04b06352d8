#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/event_data.h"
#include "platform/engine/base/object.h"

using EventHandler = std::function<void(const EventData&)>;

struct SubscriptionOptions {
  /// The group that the subscription runs with and can be removed with. By default, the owner's class.
  std::optional<std::string> classType;
  /// Delivered instead of the fired data when that is empty.
  EventData stored;
};

/// The event bus. Subscriptions to one name are grouped by class type; groups run in the order in which they were
/// first registered, and a group's subscriptions in their own order. A handler may fire, subscribe and unsubscribe:
/// what it adds to the running event still runs, and what it removes does not.
class EventListener : public engine::Object {
 public:
  static EventListener& sharedEventListener();
  ~EventListener() override { endLife(); }

  /// The subscription ends with `owner`'s life, whatever the handler calls.
  void addEvent(engine::Object& owner, std::string_view name, EventHandler handler, SubscriptionOptions options = {});
  void handleEvent(std::string_view name, const EventData& data = {});
  /// Removes the whole group, whoever owns its subscriptions.
  void removeEventWithEventType(std::string_view name, std::string_view classType);
  void removeEventWithOwner(std::string_view name, const engine::Object& owner);

  std::size_t subscriptionCount() const;
  /// Hears every event before its subscribers do, for tracing.
  void setTracer(std::function<void(std::string_view name, const EventData&)> tracer) { tracer_ = std::move(tracer); }

 private:
  struct Subscription {
    engine::Handle<const engine::Object> owner;  // null once the subscription has ended
    EventHandler handler;
    EventData stored;
  };
  struct EventObject {
    std::string classType;
    std::list<Subscription> subscriptions;

    bool live() const;
  };
  struct Channel {
    std::list<EventObject> entries;
    int dispatchDepth = 0;

    /// Frees what has ended, unless a dispatch is walking over it.
    void sweep();
  };

  Channel* findChannel(std::string_view name);

  std::map<std::string, Channel, std::less<>> channels_;
  std::function<void(std::string_view, const EventData&)> tracer_;
};

/// Calls every subscriber of `name` before it returns.
void fire(std::string_view name, const EventData& data = {});

/// Listens to `name` for as long as `owner` lives. The handler is a callable or a member function of the owner, and
/// takes either nothing or the `const EventData&`.
template <std::derived_from<engine::Object> Owner, class Handler>
void subscribe(Owner& owner, std::string_view name, Handler handler, SubscriptionOptions options = {}) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    subscribe(owner, name, std::bind_front(handler, &owner), std::move(options));
  } else if constexpr (std::invocable<Handler&, const EventData&>) {
    EventListener::sharedEventListener().addEvent(owner, name, std::move(handler), std::move(options));
  } else {
    auto dropData = [handler = std::move(handler)](const EventData&) mutable { handler(); };
    EventListener::sharedEventListener().addEvent(owner, name, std::move(dropData), std::move(options));
  }
}

/// Ends `owner`'s subscriptions to `name` early.
void unsubscribe(const engine::Object& owner, std::string_view name);
