/*
 * Tracks one finger at a time from a registered source to the area where it lifts. A touch that
 * goes down on a source fills `journey_`; moves carry the icon along, and the lift or a cancel
 * empties it through `endJourney`. Touches also go to `UILayer`, whose pressed and chosen areas
 * decide what is picked up and where it drops.
 */
#include "ui/screen/drag_screen.h"

#include <algorithm>
#include <utility>

#include "core/node_geometry.h"
#include "core/sounds.h"

namespace {

constexpr int iconZ = 100;

}  // namespace

void DragScreen::onDrag(NodeRef source, PickUp pickUp) {
  sources_.push_back({source.name.empty() ? source.node : node(source.name), std::move(pickUp)});
}

void DragScreen::onTouchBegan(const Touch& touch) {
  if (isTravelling(touch)) endJourney();  // its end never reached us
  UILayer::onTouchBegan(touch);
  const TouchRect* area = getTouchWithPoint(touch.location);
  // While one finger drags, a second one picks nothing up.
  if (journey_ || !area || !area->isPressed()) return;

  const auto source = std::ranges::find_if(sources_, [area](const Source& each) { return each.node == area->node(); });
  if (source != sources_.end()) setOut(touch.id, *source);
}

void DragScreen::setOut(int finger, const Source& source) {
  // An empty source still sets out, with no icon and no `onDrop`: its finger, too, lifts on
  // another area without a tap.
  Cargo cargo = source.pickUp().value_or(Cargo{});
  if (cargo.lifted) cargo.lifted->setVisible(false);
  if (cargo.icon) cargo.icon->setPosition(Utility::getPositionInDesNode(this, source.node.get(), anchor::centre));
  journey_ = Journey{.finger = finger,
                     .source = source.node,
                     .icon = addChild(std::move(cargo.icon), iconZ),
                     .lifted = cargo.lifted,
                     .sound = cargo.sound,
                     .onDrop = std::move(cargo.onDrop)};
}

void DragScreen::onTouchMoved(const Touch& touch) {
  UILayer::onTouchMoved(touch);
  if (!isTravelling(touch)) return;
  if (const auto sound = std::exchange(journey_->sound, {}); !sound.empty()) Utility::playSoundEffect(sound);
  if (Node* icon = journey_->icon.get()) {
    icon->setVisible(true);
    icon->setPosition(toLocal(touch.location));
  }
}

void DragScreen::onTouchEnded(const Touch& touch) {
  if (!isTravelling(touch)) return UILayer::onTouchEnded(touch);

  const Journey journey = endJourney();
  Node* target = getSeletedcreate();
  const bool dropped = target && journey.source != target;
  // The choice is given up before the base class hears of the lift, which would otherwise count as
  // a tap there.
  if (dropped) unSelectdTouchcreate();
  UILayer::onTouchEnded(touch);
  if (dropped && journey.onDrop) journey.onDrop(*target);
}

void DragScreen::onTouchCancelled(const Touch& touch) {
  if (isTravelling(touch)) endJourney();
  UILayer::onTouchCancelled(touch);
}

DragScreen::Journey DragScreen::endJourney() {
  // The caller must know that a journey is under way, since an empty optional is not checked for
  // here.
  Journey journey = *std::exchange(journey_, std::nullopt);
  if (journey.icon) journey.icon->removeFromParent();
  if (journey.lifted) journey.lifted->setVisible(true);
  return journey;
}
