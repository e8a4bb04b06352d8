/*
 * Keeps subscriptions in one channel per event name and runs a fired payload through that
 * channel's groups in order. Removal and an owner's end share one marking step, which keeps the
 * counts right; the list node stays until a sweep, and sweeps wait while the channel is
 * dispatching. Handlers are destroyed after the lists are whole, because their captures may call
 * back.
 */
#include "core/event_bus.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/base/service.h"

// A second call for the same subscription returns an empty handler and leaves the counts alone.
// During a dispatch the handler stays in its subscription, since it may be the one running, and a
// later sweep destroys it.
EventListener::Delivery EventListener::Channel::end(Subscription& subscription) {
  if (std::exchange(subscription.ended, true)) return {};
  subscription.owner = nullptr;
  --subscription.group->live;
  --live;
  ++ended;
  return dispatchDepth > 0 ? Delivery() : std::exchange(subscription.delivery, {});
}

void EventListener::Channel::sweep() {
  if (dispatchDepth > 0 || ended == 0) return;
  // Destroyed last, when the lists are whole again: what a handler captured may call back into the bus as it goes.
  std::list<std::shared_ptr<Subscription>> over;
  for (auto& entry : entries) {
    for (auto next = entry.subscriptions.begin(); next != entry.subscriptions.end();) {
      // The iterator moves on before the splice, which would otherwise carry it into the other
      // list.
      const auto subscription = next++;
      if ((*subscription)->ended) over.splice(over.end(), entry.subscriptions, subscription);
    }
  }
  entries.remove_if([](const EventObject& entry) { return entry.subscriptions.empty(); });
  ended = 0;
}

// With ten live subscriptions ended one by one, five against five does not sweep yet; the sixth
// makes six against four and does.
void EventListener::Channel::tidy() {
  if (ended > live) sweep();
}

EventListener& EventListener::sharedEventListener() { return engine::service<EventListener>(); }

// The first subscriber or firing of a name creates its channel and fixes the payload type.
// Channels are not erased and map nodes do not move, so references captured for an owner's end
// stay valid.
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
  // A group with nothing live is passed over even while still listed, so a class that subscribes
  // again after its last subscription ended goes to the back of the order.
  auto entry = std::find_if(channel.entries.begin(), channel.entries.end(),
                            [&](const EventObject& other) { return other.live > 0 && other.classType == classType; });
  if (entry == channel.entries.end()) entry = channel.entries.insert(entry, {classType});
  const auto& subscription = entry->subscriptions.emplace_back(
      std::make_shared<Subscription>(Subscription{&owner, std::move(delivery), &*entry}));
  ++entry->live;
  ++channel.live;
  // The weak pointer lets this callback do nothing once the subscription has been freed.
  owner.atEnd(guard([&channel, subscription = std::weak_ptr(subscription)] {
    const auto ending = subscription.lock();
    if (!ending) return;
    const Delivery over = channel.end(*ending);
    channel.tidy();
  }));
}

void EventListener::handleEvent(std::string_view name, std::type_index payload, const std::any& data,
                                std::string_view shown) {
  if (tracer_) tracer_(name, shown);
  auto* channel = &this->channel(name, payload);
  ++channel->dispatchDepth;
  // List iterators survive insertion at the end, so this same walk reaches what a handler adds.
  for (const auto& entry : channel->entries) {
    for (const auto& subscription : entry.subscriptions) {
      if (!subscription->ended && subscription->owner) subscription->delivery(data);
    }
  }
  --channel->dispatchDepth;
  channel->sweep();
}

void EventListener::removeEventWithEventType(std::string_view name, std::string_view classType) {
  auto* channel = findChannel(name);
  if (!channel) return;
  std::vector<Delivery> over;
  for (auto& entry : channel->entries) {
    if (entry.classType != classType) continue;
    for (const auto& subscription : entry.subscriptions) over.push_back(channel->end(*subscription));
  }
  channel->sweep();
}

void EventListener::removeEventWithOwner(std::string_view name, const engine::Object& owner) {
  auto* channel = findChannel(name);
  if (!channel) return;
  std::vector<Delivery> over;
  for (auto& entry : channel->entries) {
    for (const auto& subscription : entry.subscriptions) {
      if (subscription->owner == &owner) over.push_back(channel->end(*subscription));
    }
  }
  channel->sweep();
}

std::size_t EventListener::subscriptionCount() const {
  std::size_t count = 0;
  for (const auto& [name, channel] : channels_) count += channel.live;
  return count;
}

std::set<std::string> EventListener::namesHeardBy(const std::function<bool(const engine::Object&)>& picked) const {
  std::set<std::string> names;
  for (const auto& [name, channel] : channels_) {
    const bool heard = std::ranges::any_of(channel.entries, [&](const EventObject& group) {
      return std::ranges::any_of(group.subscriptions, [&](const std::shared_ptr<Subscription>& subscription) {
        return !subscription->ended && subscription->owner && picked(*subscription->owner);
      });
    });
    if (heard) names.insert(name);
  }
  return names;
}

// Subscribing to an event without payload registers the void type too, so both sides agree on the
// channel's type.
void fire(const Event<>& event) {
  EventListener::sharedEventListener().handleEvent(event.name, typeid(void), std::any(), "");
}
