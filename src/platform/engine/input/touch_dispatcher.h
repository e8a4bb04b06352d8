#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/base/object.h"
#include "platform/engine/input/touch.h"

namespace engine {

/// Offers each new touch to the delegates, lower priority first and newest first among equals, whatever their place in
/// the tree. Delegates may come and go at any time, also from inside a call.
class TouchDispatcher {
 public:
  /// The delegate is dropped when `owner`'s life ends. Adding one again makes it the newest.
  void add(const Object& owner, TouchDelegate& delegate, int priority, Swallow swallow);
  void remove(const TouchDelegate& delegate);
  /// In the order in which they are asked.
  std::vector<TouchDelegate*> delegates() const;

  /// Who would hear a touch that began here now, and what each would press, in the order in which they would be told:
  /// the same judgement as a real touch's, with no touch made.
  struct Claim {
    TouchDelegate* delegate;
    const Object* part;
  };
  std::vector<Claim> reachAt(Point location) const;

  /// Switching off cancels the gestures under way.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // From the host, in world space (`Director::frameToWorld`).
  void touchBegan(int id, Point location);
  void touchMoved(int id, Point location);
  void touchEnded(int id, Point location);
  void cancelTouches();

 private:
  struct Listener {
    TouchDelegate* delegate;
    Life life;
    int priority;
    Swallow swallow;

    bool active() const { return delegate && life.alive(); }
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;
  /// Where a listener is asked: lower priorities first, and among equals the newest first, since its order counts
  /// down.
  struct Place {
    int priority;
    std::uint64_t order;

    friend auto operator<=>(const Place&, const Place&) = default;
  };

  struct Gesture {
    Touch touch;
    Listeners claimants;
  };
  using Hook = void (TouchDelegate::*)(const Touch&);

  /// Asks each delegate in turn about a new touch, and hands each one's answer on, until one claims it that keeps it
  /// from those after it.
  template <class Answer>
  void offer(const Touch& touch, Answer answer) const;
  static void tell(Gesture gesture, Hook hook);
  Gesture* follow(int id, Point location);
  void finish(int id, Hook hook);

  /// Those whose owner's life ended without a removal are dropped once the map has doubled since the last look.
  void dropEnded();
  Listeners ordered() const;

  using Ordered = std::map<Place, std::shared_ptr<Listener>>;
  Ordered listeners_;
  /// Where each delegate stands in the map, so that removing one takes no search of it.
  std::unordered_map<const TouchDelegate*, Ordered::iterator> places_;
  std::uint64_t nextOrder_ = std::numeric_limits<std::uint64_t>::max();
  std::size_t dropAt_ = 0;
  std::map<int, Gesture> gestures_;
  bool enabled_ = true;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
