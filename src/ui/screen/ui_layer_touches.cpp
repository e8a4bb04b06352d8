// How a screen follows a finger: pressing, sliding, tapping and dragging.

#include <algorithm>

#include "core/screen.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr std::string_view coolDownTimer = "touch_cd";
constexpr std::string_view inertiaTimer = "inertiaDone";

// A tab keeps its pressed look after the finger has left; its group changes that when another tab
// is selected.
void releaseUnlessGrouped(const Handle<TouchRect>& area) {
  if (area && !area->grouped()) area->unselected();
}

}  // namespace

// Changes no touch state, so reachOf can ask in advance and onTouchBegan comes to the same answer.
// The order of the tests counts: during a cool-down a touch outside is held and does not close the
// screen.
UILayer::Press UILayer::pressAt(const Touch& touch) const {
  // A screen that cannot be seen, such as one opened on a screen that another covers, must not keep touches from
  // those that can.
  if (!touch_.enabled || !visibleInTree()) return {Press::Refused};
  // Pressing is set only by a finger that came down on an area. While finger 1 holds a button,
  // finger 2 is held off; if finger 1 rests on empty space, finger 2 takes over.
  const bool secondFinger = touch_.pressing && touch_.finger != touch.id;
  if (touch_.coolingDown || secondFinger) return {Press::Held};
  // The screen's rectangle is in its own space, the valid one in the world's, hence the conversion
  // here alone. An empty valid rectangle sets no limit.
  if (touch_.closesOutside && !getRect().contains(toLocal(touch.location))) return {Press::Closes};
  if (touch_.validRect != Rect() && !touch_.validRect.contains(touch.location)) return {Press::Outside};
  return {Press::Begins, getTouchWithPoint(touch.location)};
}

TouchReach UILayer::reachOf(const Touch& touch) const {
  const Press press = pressAt(touch);
  switch (press.kind) {
    case Press::Refused:
    case Press::Outside: return {};
    case Press::Held:
    case Press::Closes: return {.claims = touch_.swallows};
    // An area claims the touch even on a screen that swallows nothing.
    case Press::Begins: return {.claims = press.area || touch_.swallows, .part = press.area};
  }
  return {};
}

void UILayer::onTouchBegan(const Touch& touch) {
  const Press press = pressAt(touch);
  // Leaves before anything is reset, so the finger already being followed keeps its press.
  if (press.kind == Press::Refused || press.kind == Press::Held) return;
  touch_.finger.reset();
  touch_.pressing = false;
  touch_.stroke.begin(touch.location);
  // A new touch stops a node that is still coasting, even if the touch then closes the screen or
  // falls outside.
  unschedule(inertiaTimer);
  if (press.kind == Press::Closes) return handleClose();
  if (press.kind == Press::Outside) return;

  TouchRect* area = press.area;
  touch_.selected = area;
  // The finger is not followed here, so its moves are ignored. On a swallowing screen it is
  // followed, and a drag can start on empty space.
  if (!area && !touch_.swallows) return;
  touch_.finger = touch.id;
  if (!area) return;

  touch_.pressing = true;
  if (const TouchGroup* group = area->grouped() ? getTouchGroup(area->groupName()) : nullptr) {
    group->selectd(area);
  } else {
    area->selected();
  }
}

void UILayer::onTouchMoved(const Touch& touch) {
  if (touch_.finger != touch.id || !slideOnto(getTouchWithPoint(touch.location))) return;
  const Point step = touch.delta();
  // The stroke is followed before the drag is asked about, because lifting the finger needs to
  // know the distance on screens without a drag node too.
  if (!touch_.stroke.follow(touch.location) || !dragEnabled() || step.x == 0) return;
  Drag& drag = rare_->drag;
  drag.speed = std::clamp(step.x, -drag.maxSpeed, drag.maxSpeed);
  moveLayer(drag.speed);
}

/// False when a group holds the selection where it is.
bool UILayer::slideOnto(TouchRect* area) {
  const Handle<TouchRect> left = touch_.selected;
  // Moving off every area keeps the last one selected, so a finger lifted beside a button still
  // taps it.
  if (!area || left == area) return true;
  if (area->grouped() || (left && left->grouped())) return false;
  touch_.selected = area;
  if (left) left->unselected();
  // Read again through the handle, which is null if releasing the old area has ended the new one.
  if (touch_.selected) touch_.selected->selected();
  return true;
}

void UILayer::onTouchEnded(const Touch& touch) {
  if (touch_.finger != touch.id) return;
  touch_.finger.reset();
  touch_.pressing = false;

  const Handle<TouchRect> area = touch_.selected;
  releaseUnlessGrouped(area);
  const bool dragged = touch_.stroke.dragging();
  if (dragEnabled() && dragged) {
    // A drag ends in coasting and never in a tap, not even on a tab.
    everyFrame(inertiaTimer, [this] { coast(); });
    return;
  }
  if (!area || !area->node() || !area->getIsEnabled()) return;
  // A tab answers however far the finger went on it.
  if (area->grouped() || !(dragged && touch_.moveCancelsTap)) area->callfun();
}

void UILayer::onTouchCancelled(const Touch& touch) {
  if (touch_.finger != touch.id) return;
  touch_.finger.reset();
  touch_.pressing = false;
  releaseUnlessGrouped(touch_.selected);
}

bool UILayer::tap(NodeRef button) {
  TouchRect* area = resolveArea(button);
  if (!area || !area->touchable() || !touch_.enabled) return false;
  // The group changes its looks before the handler runs, in the same order as for a finger.
  if (const TouchGroup* group = area->grouped() ? getTouchGroup(area->groupName()) : nullptr) group->selectd(area);
  area->callfun();
  return true;
}

Node* UILayer::getSeletedcreate() const { return touch_.selected ? touch_.selected->node() : nullptr; }

void UILayer::unSelectdTouchcreate() {
  const Handle<TouchRect> area = touch_.selected;
  touch_.selected = nullptr;
  touch_.pressing = false;
  if (area) area->unselected();
}

void UILayer::startCoolDown(float seconds) {
  touch_.coolingDown = true;
  after(coolDownTimer, seconds, [this] { touch_.coolingDown = false; });
}

void UILayer::setDragNode(Node* target) {
  // A node no wider than the window has nowhere to slide, and the earlier drag settings stay.
  if (!target || target->width() <= Utility::getScreenWidth()) return;
  drag().node = target;
  drag().enabled = true;
}

bool UILayer::moveLayer(float dx) {
  Node* dragged = rare_ ? rare_->drag.node.get() : nullptr;
  Node& moving = dragged ? *dragged : *this;
  const float wanted = moving.x() + dx;
  // With a window of 640 and a node of 1000 this is -360. A wanted x of -400 is set to -360 and
  // answers true; without a drag node the screen itself moves.
  const float leftmost = Utility::getScreenWidth() - moving.width();
  moving.setX(wanted > 0 ? 0 : std::max(wanted, leftmost));
  return wanted > 0 || wanted < leftmost;
}

void UILayer::coast() {
  if (!dragEnabled()) return unschedule(inertiaTimer);  // the layout was replaced meanwhile
  Drag& drag = rare_->drag;
  const bool atBorder = moveLayer(drag.speed);
  // Takes off no more than is left, so the speed lands exactly on zero: 2.5 goes to 1.5, 0.5 and
  // then 0, and a negative speed rises likewise.
  if (!atBorder) drag.speed -= std::clamp(drag.speed, -drag.deceleration, drag.deceleration);
  if (!atBorder && drag.speed != 0) return;
  // The timer ends first, so the resting hook runs once for each slide.
  unschedule(inertiaTimer);
  scrollBack();
}
