#include "core/event_bus.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>

#include "platform/engine/base/service.h"

bool EventListener::EventObject::live() const {
  return std::any_of(subscriptions.begin(), subscriptions.end(),
                     [](const Subscription& subscription) { return static_cast<bool>(subscription.owner); });
}

void EventListener::Channel::sweep() {
  if (dispatchDepth > 0) return;
  // Destroyed last, when the lists are whole again: what a handler captured may call back into the bus as it goes.
  std::list<Subscription> ended;
  for (auto& entry : entries) {
    for (auto next = entry.subscriptions.begin(); next != entry.subscriptions.end();) {
      const auto subscription = next++;
      if (!subscription->owner) ended.splice(ended.end(), entry.subscriptions, subscription);
    }
  }
  entries.remove_if([](const EventObject& entry) { return entry.subscriptions.empty(); });
}

EventListener& EventListener::sharedEventListener() { return engine::service<EventListener>(); }

EventListener::Channel& EventListener::channel(std::string_view name, std::type_index payload) {
  auto found = channels_.find(name);
  if (found == channels_.end()) found = channels_.emplace(std::string(name), Channel{payload}).first;
  assert(found->second.payload == payload && "an event name carries one payload type");
  return found->second;
}

EventListener::Channel* EventListener::findChannel(std::string_view name) {
  const auto found = channels_.find(name);
  return found == channels_.end() ? nullptr : &found->second;
}

void EventListener::addEvent(engine::Object& owner, std::string_view name, std::type_index payload, Delivery delivery,
                             SubscriptionOptions options) {
  auto& channel = this->channel(name, payload);
  const auto classType = options.classType.value_or(typeid(owner).name());
  auto entry = std::find_if(channel.entries.begin(), channel.entries.end(),
                            [&](const EventObject& other) { return other.classType == classType && other.live(); });
  if (entry == channel.entries.end()) entry = channel.entries.insert(entry, {classType});
  entry->subscriptions.push_back({&owner, std::move(delivery)});
  owner.atEnd(guard([&channel] { channel.sweep(); }));
}

void EventListener::handleEvent(std::string_view name, std::type_index payload, const std::any& data,
                                std::string_view shown) {
  if (tracer_) tracer_(name, shown);
  auto* channel = &this->channel(name, payload);
  ++channel->dispatchDepth;
  for (const auto& entry : channel->entries) {
    for (const auto& subscription : entry.subscriptions) {
      if (subscription.owner) subscription.delivery(data);
    }
  }
  --channel->dispatchDepth;
  channel->sweep();
}

void EventListener::removeEventWithEventType(std::string_view name, std::string_view classType) {
  auto* channel = findChannel(name);
  if (!channel) return;
  for (auto& entry : channel->entries) {
    if (entry.classType != classType) continue;
    for (auto& subscription : entry.subscriptions) subscription.owner = nullptr;
  }
  channel->sweep();
}

void EventListener::removeEventWithOwner(std::string_view name, const engine::Object& owner) {
  auto* channel = findChannel(name);
  if (!channel) return;
  for (auto& entry : channel->entries) {
    for (auto& subscription : entry.subscriptions) {
      if (subscription.owner == &owner) subscription.owner = nullptr;
    }
  }
  channel->sweep();
}

std::size_t EventListener::subscriptionCount() const {
  std::size_t count = 0;
  for (const auto& [name, channel] : channels_) {
    for (const auto& entry : channel.entries) count += entry.subscriptions.size();
  }
  return count;
}

void fire(const Event<>& event) {
  EventListener::sharedEventListener().handleEvent(event.name, typeid(void), std::any(), "");
}
