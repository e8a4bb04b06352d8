/*
 * Keeps touch delegates sorted by priority and age, offers each new touch along that order, and
 * records those that claim it as a gesture under the finger's id. Moves, ends and cancels then go
 * to those claimants without asking again. The map, the copies made for a dispatch and the
 * gestures share the listeners, so a removal silences a delegate everywhere at once. `places_`
 * holds iterators into `listeners_`, and the two must change together.
 */
#include "platform/engine/input/touch_dispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"

namespace engine {
namespace {

/// Below this many listeners, those whose owner ended are left for later.
constexpr std::size_t minimumDrop = 64;

}  // namespace

// In a design area 640 high, a y of 600 becomes 40.
Point Touch::locationInView() const { return {location.x, winSize().height - location.y}; }

Point Touch::previousLocationInView() const { return {previousLocation.x, winSize().height - previousLocation.y}; }

void TouchDispatcher::add(const Object& owner, TouchDelegate& delegate, int priority, Swallow swallow) {
  // Keeps one entry per delegate: with an old one left, the `emplace` into `places_` below would
  // change nothing and keep the old iterator. It also clears an entry left behind by an ended
  // delegate at the same address.
  remove(delegate);
  dropEnded();
  const Place place{priority, nextOrder_--};
  const auto listener =
      listeners_.emplace(place, std::make_shared<Listener>(Listener{&delegate, owner.life(), priority, swallow})).first;
  // Iterators of a `std::map` stay valid while other entries come and go, so they can be stored.
  places_.emplace(&delegate, listener);
}

void TouchDispatcher::remove(const TouchDelegate& delegate) {
  const auto place = places_.find(&delegate);
  if (place == places_.end()) return;
  // A dispatch or a gesture may still hold the listener, and must find it silent.
  place->second->second->delegate = nullptr;
  listeners_.erase(place->second);
  places_.erase(place);
}

void TouchDispatcher::dropEnded() {
  // The limit starts at 0, so the first call sets it to 64. A sweep that leaves 100 listeners puts
  // the next at 200, which spreads its cost over many additions.
  if (listeners_.size() < dropAt_) return;
  std::erase_if(listeners_, [this](const auto& entry) {
    const Listener& listener = *entry.second;
    if (listener.active()) return false;
    // The owner's life may be over, so the pointer serves as a key and is not followed.
    places_.erase(listener.delegate);
    return true;
  });
  dropAt_ = std::max<std::size_t>(2 * listeners_.size(), minimumDrop);
}

// Copies the pointers, not the listeners: one removed during a dispatch turns silent in the copy
// too, and one added then is not asked about this touch.
TouchDispatcher::Listeners TouchDispatcher::ordered() const {
  Listeners ordered;
  ordered.reserve(listeners_.size());
  for (const auto& [place, listener] : listeners_) ordered.push_back(listener);
  return ordered;
}

std::vector<TouchDelegate*> TouchDispatcher::delegates() const {
  std::vector<TouchDelegate*> active;
  for (const auto& [place, listener] : listeners_) {
    if (listener->active()) active.push_back(listener->delegate);
  }
  return active;
}

void TouchDispatcher::setEnabled(bool enabled) {
  // Set before the cancelling, so that a touch begun from inside a cancel hook is refused.
  enabled_ = enabled;
  if (!enabled) cancelTouches();
}

template <class Answer>
void TouchDispatcher::offer(const Touch& touch, Answer answer) const {
  // A copy, since a delegate that is told may add or remove others.
  for (const auto& listener : ordered()) {
    if (!listener->active()) continue;
    const TouchReach reach = listener->delegate->reachOf(touch);
    answer(listener, reach);
    // Uses the answer already given, since the delegate may have been removed or destroyed while
    // it was told.
    if (reach.claims && listener->swallow == Swallow::yes) break;
  }
}

void TouchDispatcher::touchBegan(int id, Point location) {
  finish(id, &TouchDelegate::onTouchCancelled);  // in case the host lost this finger's last release
  if (!enabled_) return;

  Gesture gesture{{id, location, location}, {}};
  offer(gesture.touch, [&](const std::shared_ptr<Listener>& listener, const TouchReach& reach) {
    listener->delegate->onTouchBegan(gesture.touch);
    if (reach.claims) gesture.claimants.push_back(listener);
  });
  // Kept even with no claimants, so that `reachAt` sees the finger as down.
  gestures_[id] = std::move(gesture);
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::reachAt(Point location) const {
  std::vector<Claim> claims;
  if (!enabled_) return claims;
  // A finger that is not down, so that it is judged as a new one.
  int id = 0;
  while (gestures_.contains(id)) ++id;
  offer(Touch{id, location, location}, [&](const std::shared_ptr<Listener>& listener, const TouchReach& reach) {
    if (reach.claims) claims.push_back({listener->delegate, reach.part});
  });
  return claims;
}

void TouchDispatcher::touchMoved(int id, Point location) {
  // `tell` takes its gesture by value, so a hook that ends this one does not pull the claimants
  // from under the loop.
  if (const Gesture* gesture = follow(id, location)) tell(*gesture, &TouchDelegate::onTouchMoved);
}

void TouchDispatcher::touchEnded(int id, Point location) {
  // `follow` comes first to give the hook the final location; an unknown id, such as one already
  // cancelled, is ignored.
  if (follow(id, location)) finish(id, &TouchDelegate::onTouchEnded);
}

// Looks up the first gesture anew each time, because hooks may change the map in between.
void TouchDispatcher::cancelTouches() {
  while (!gestures_.empty()) finish(gestures_.begin()->first, &TouchDelegate::onTouchCancelled);
}

TouchDispatcher::Gesture* TouchDispatcher::follow(int id, Point location) {
  const auto found = gestures_.find(id);
  if (found == gestures_.end()) return nullptr;
  Touch& touch = found->second.touch;
  // A finger at (10, 10) that moves to (14, 10) gets (10, 10) as its previous location, and so a
  // delta of (4, 0).
  touch.previousLocation = std::exchange(touch.location, location);
  return &found->second;
}

void TouchDispatcher::finish(int id, Hook hook) {
  // The gesture leaves the map before anyone is told, so a hook that cancels touches can't end it
  // a second time.
  if (auto entry = gestures_.extract(id)) tell(std::move(entry.mapped()), hook);
}

void TouchDispatcher::tell(Gesture gesture, Hook hook) {
  for (const auto& claimant : gesture.claimants) {
    // Checked for each claimant in turn, as the hook of an earlier one may have removed it.
    if (claimant->active()) (claimant->delegate->*hook)(gesture.touch);
  }
}

TouchDispatcher& touchDispatcher() { return service<TouchDispatcher>(); }

}  // namespace engine
