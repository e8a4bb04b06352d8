// How a list follows a finger, coasts and springs back.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/action/actions.h"
#include "ui/list/scroll_list.h"

namespace {

// Coasting, in points a frame.
constexpr float maxSpeed = 25;
constexpr float friction = 0.5f;

constexpr float maxOvershoot = 200;
constexpr float springPointsPerSecond = 250;
constexpr float springEaseRate = 1.5f;
constexpr int springActionTag = 1;

/// Rows' places are sums of their heights, and the content's length is cut to whole points.
constexpr float rowTolerance = 0.5f;

/// The call-back may empty the list, which forgets it.
void runCopyOf(const std::function<void()>& callback) {
  if (const auto copy = callback) copy();
}

/// Where the rows of a top-down list begin below the content's top, and within each row where its parts begin that no
/// other part of it straddles (a message below its answer): the places at which the window's top edge cuts nothing.
std::vector<float> bandTops(const Node& content, std::vector<float> tops) {
  const auto depth = [&](float worldY) { return -content.toLocal({0, worldY}).y; };
  for (const Node* row : content.children()) {
    if (!row->visible()) continue;
    const std::vector<Node*> parts = row->children();
    for (const Node* part : parts) {
      if (!part->visible() || part->worldBox().empty()) continue;
      const float edge = part->worldBox().maxY();
      const bool straddled = std::ranges::any_of(parts, [&](const Node* other) {
        const Rect box = other->worldBox();
        return other->visible() && !box.empty() && box.minY() < edge - rowTolerance && box.maxY() > edge + rowTolerance;
      });
      if (!straddled) tops.push_back(depth(edge));
    }
  }
  std::ranges::sort(tops);
  return tops;
}

}  // namespace

ScrollList::Range ScrollList::range() const {
  if (horizontal()) return {width() - contentSize_.width, 0};
  if (rules_.order == ScrollOrder::TopDown) return {height(), contentSize_.height + endRoom_};
  return {height() - contentSize_.height, 0};
}

void ScrollList::setOffset(float offset) {
  content_->setPosition(horizontal() ? Point{offset, content_->y()} : Point{0, offset});
}

void ScrollList::resetScrollLayerPos(ScrollEnd end) {
  const bool topDown = !horizontal() && rules_.order == ScrollOrder::TopDown;
  if (end == ScrollEnd::Start) {
    content_->setPosition(0, topDown || (horizontal() && rules_.hangsFromTop) ? height() : 0);
  } else if (topDown) {
    content_->setPosition(0, std::max(height(), contentSize_.height + endRoom_));
  }
}

void ScrollList::endOnWholeRows() {
  endRoom_ = 0;
  const float cut = contentSize_.height - height();
  if (horizontal() || rules_.order != ScrollOrder::TopDown || cut <= 0) return;
  // The first row, or part of one, that begins at or below where the window's top edge would cut goes up to it.
  const std::vector<float> tops = bandTops(*content_, rowTops_);
  const auto whole = std::ranges::lower_bound(tops, cut - rowTolerance);
  if (whole != tops.end()) endRoom_ = std::max(0.f, *whole - cut);
}

/// When the items fit the window both borders can be crossed at once: the left or the upper one then wins.
float ScrollList::nearestOffsetWithin(float margin) const {
  const float low = range().low - margin;
  const float high = range().high + margin;
  if (horizontal() && offset() > high) return high;
  return offset() < low ? low : std::min(offset(), high);
}

void ScrollList::preventScrollOutBorder() { setOffset(nearestOffsetWithin(maxOvershoot)); }

void ScrollList::scrollBack() {
  // Two springs at once would add up, and carry the items past their place.
  content_->stopAction(springActionTag);
  const float distance = nearestOffsetWithin(0) - offset();
  if (distance == 0) return;
  const float seconds = std::abs(distance) / springPointsPerSecond;
  content_->runAction(act::easeOut(act::moveBy(seconds, along(distance)), springEaseRate), springActionTag);
}

void ScrollList::coast() {
  setOffset(offset() + (rising_ ? speed_ : -speed_));
  const bool crossed = rising_ ? offset() > range().high : offset() < range().low;
  if (crossed && !horizontal()) runCopyOf(rising_ ? callbacks_.lowerBorder : callbacks_.upperBorder);
  preventScrollOutBorder();
  if (!crossed) speed_ -= friction;
  if (!crossed && speed_ > 0) return;
  unschedule(inertiaTimer);
  scrollBack();
}

namespace {

/// The node of the list's area holds the row's area's node, and is not that node itself.
bool holdsWithin(const TouchRect& item, const TouchRect& own) {
  const Node* holder = item.node();
  if (!holder || own.node() == holder) return false;
  for (const Node* step = own.node(); step; step = step->parent()) {
    if (step == holder) return true;
  }
  return false;
}

}  // namespace

UILayer* ScrollList::layerUnder(Point world) const {
  const TouchRect* item = content_->getTouchWithPoint(world);
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    const TouchRect* own = *row ? (*row)->getTouchWithPoint(world) : nullptr;
    if (!own) continue;
    // A row's own button is drawn over an item that the list keeps for the whole row, and goes before it; an area that
    // the list keeps on the button itself carries the handler that the screen gave it, and goes first.
    if (!item || holdsWithin(*item, *own)) return row->get();
    break;
  }
  return item ? content_ : nullptr;
}

UILayer* ScrollList::layerPressedBy(const Touch& touch) const {
  if (!rules_.touchEnabled || !visibleInTree()) return nullptr;
  const bool inWindow = getRect().contains(touch.location);
  if (!inWindow && isClipBound()) return nullptr;
  UILayer* pressed = layerUnder(touch.location);
  // Without the clip, rows show outside the window, and their own buttons work there.
  if (!inWindow && (!pressed || pressed == content_)) return nullptr;
  return pressed ? pressed : content_;
}

TouchReach ScrollList::reachOf(const Touch& touch) const {
  const UILayer* pressed = layerPressedBy(touch);
  if (!pressed) return {};
  if (finger_ && finger_ != touch.id) return {.claims = true};
  return {.claims = true, .part = pressed->reachOf(touch).part};
}

void ScrollList::onTouchBegan(const Touch& touch) {
  UILayer* pressed = layerPressedBy(touch);
  if (!pressed || (finger_ && finger_ != touch.id)) return;

  finger_ = touch.id;
  stroke_.begin(touch.location);
  dragged_ = false;
  speed_ = 0;
  unschedule(inertiaTimer);
  pressedLayer_ = pressed;
  pressedLayer_->onTouchBegan(touch);
}

void ScrollList::onTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  if (pressedLayer_) pressedLayer_->onTouchMoved(touch);
  const bool wasDragging = stroke_.dragging();
  if (!stroke_.follow(touch.location)) return;
  takePressBack(touch);
  if (!rules_.scrollsAlways && contentLength() <= (horizontal() ? width() : height())) return;

  // The first step of a drag catches up with the finger, so that what it came down on stays under it.
  const Point way = wasDragging ? touch.delta() : stroke_.from(touch.location);
  const float step = horizontal() ? way.x : way.y;
  if (touch.delta().length() >= g_iScrollMoveDis) {
    const float lastStep = horizontal() ? touch.delta().x : touch.delta().y;
    speed_ = std::min(std::abs(lastStep), maxSpeed);
    rising_ = horizontal() ? lastStep > 0 : lastStep >= 0;
  }
  dragged_ = true;
  setOffset(offset() + step);
  if (rules_.limitsDrag) preventScrollOutBorder();
}

void ScrollList::onTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  // A drag taps and chooses nothing, even where the items fit and did not move.
  if (stroke_.dragging()) return onTouchCancelled(touch);
  finger_.reset();
  if (pressedLayer_) pressedLayer_->onTouchEnded(touch);
  if (!alive()) return;
  content_->unSelectdTouchcreate();
  chooseItemAt(touch.location);
}

void ScrollList::onTouchCancelled(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  takePressBack(touch);
  if (dragged_) everyFrame(inertiaTimer, [this] { coast(); });
}

void ScrollList::takePressBack(const Touch& touch) {
  if (pressedLayer_ == content_) {
    content_->unSelectdTouchcreate();
  } else if (pressedLayer_) {
    pressedLayer_->onTouchCancelled(touch);
  }
}

void ScrollList::chooseItemAt(Point world) {
  const Point local = content_->toLocal(world);
  std::optional<int> tapped;
  for (const Node* item : content_->children()) {
    if (item->tag() < 0 || (tapped && *tapped < item->tag())) continue;
    Rect covered = item->boundingBox();
    if (hangsDown(*item)) covered.origin.y -= covered.size.height;
    if (covered.contains(local)) tapped = item->tag();
  }
  if (!tapped) return;
  previousChosenIndex_ = chosenIndex_;
  chosenIndex_ = *tapped;
  runCopyOf(callbacks_.chosen);
}
