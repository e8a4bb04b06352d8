// The items of a list: stacking, emptying and drawing them.

#include "ui/list/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// How far an item may draw beyond its size, with a badge or a glow, and still be drawn when only that is in view.
constexpr float overhang = 64;

/// An item may lie on either side of its position. One without extent could be of any size.
bool reaches(float position, float extent, float low, float high) {
  const float reach = std::abs(extent) + overhang;
  return extent == 0 || (position + reach >= low && position - reach <= high);
}

/// Draws only the items near the window. The others stay visible; the list keeps them out of sight, where what they
/// loop waits.
class ListContent : public UILayer {
 public:
  void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override {
    const auto* list = dynamic_cast<const ClipLayer*>(parent());
    // So few are cheaper to leave to the clip than to sort out.
    constexpr std::size_t fewItems = 4;
    if (!visible() || !list || !list->isClipBound() || childCount() <= fewItems) {
      return UILayer::visit(renderer, parentToWorld);
    }

    const Rect view = nodeToParent().inverse().apply(Rect{{}, list->size()});
    const engine::Affine world = parentToWorld * nodeToParent();
    // Every frame: a copy of the items would allocate in each.
    forEachChild([&](Node& item) {
      if (reaches(item.y(), item.height() * item.scaleY(), view.minY(), view.maxY()) &&
          reaches(item.x(), item.width() * item.scaleX(), view.minX(), view.maxX())) {
        item.visit(renderer, world);
      }
    });
  }
};

}  // namespace

ScrollList::ScrollList(Size window, Rules rules, Owned<UILayer> content) : ClipLayer(window), rules_(rules) {
  if (!content) {
    content = make<ListContent>();
    content->setAnchor(anchor::bottomLeft);
  }
  content_ = addChild(std::move(content));
  content_->stopListeningToTouches();
  resetScrollLayerPos(ScrollEnd::Start);
  listenToTouches();
  // However the items move: a drag, coasting, a spring, or whoever places them.
  everyFrame("sight", [this] { followSight(itemsInSight()); });
}

void ScrollList::append(Owned<Node> item) {
  if (!item) return;
  if (horizontal()) {
    item->setAnchor(anchor::bottomLeft);
    item->setPosition(contentSize_.width, nextPosition_.y);
    nextPosition_.x += itemSpacing + item->width();
    contentSize_.width = std::trunc(contentSize_.width + itemSpacing + item->width());
  } else {
    const bool topDown = rules_.order == ScrollOrder::TopDown;
    item->setAnchor(topDown ? anchor::topLeft : anchor::bottomLeft);
    item->setPosition(nextPosition_.x, topDown ? nextPosition_.y : contentSize_.height);
    if (topDown) rowTops_.push_back(-nextPosition_.y);
    endRoom_ = 0;
    nextPosition_.y -= itemSpacing + item->height();
    contentSize_.height = std::trunc(contentSize_.height + itemSpacing + item->height());
  }
  item->setTag(getSubNodeCount());
  Node& added = *content_->addChild(std::move(item));
  items_.emplace_back(&added);
  places_.push_back(horizontal() ? added.x() : added.y());
  reach_ = std::max(reach_, std::abs(horizontal() ? added.width() * added.scaleX() : added.height() * added.scaleY()));
  adoptRows(added);
  // An item beyond the window goes out of sight as it comes, while it is in the cache.
  const std::size_t index = items_.size() - 1;
  const auto [from, to] = itemsInSight();
  if (index < from || index >= to) added.setOutOfSight(true);
  followSight({from, to});
}

std::pair<std::size_t, std::size_t> ScrollList::itemsInSight() const {
  if (!isClipBound()) return {0, items_.size()};
  const Rect view = content_->nodeToParent().inverse().apply(Rect{{}, size()});
  const float low = (horizontal() ? view.minX() : view.minY()) - reach_ - overhang;
  const float high = (horizontal() ? view.maxX() : view.maxY()) + reach_ + overhang;
  // A top-down list's places fall, the others' rise.
  if (!horizontal() && rules_.order == ScrollOrder::TopDown) {
    const auto first = std::ranges::partition_point(places_, [&](float place) { return place > high; });
    const auto last = std::ranges::partition_point(places_, [&](float place) { return place >= low; });
    return {first - places_.begin(), std::max(first, last) - places_.begin()};
  }
  const auto first = std::ranges::partition_point(places_, [&](float place) { return place < low; });
  const auto last = std::ranges::partition_point(places_, [&](float place) { return place <= high; });
  return {first - places_.begin(), std::max(first, last) - places_.begin()};
}

// Only the items that come into sight or leave it are touched, however long the list.
void ScrollList::followSight(std::pair<std::size_t, std::size_t> inSight) {
  const auto [from, to] = inSight;
  const auto [wasFrom, wasTo] = inSight_;
  const auto setOutOfSight = [this](std::size_t index, bool out) {
    if (Node* item = items_[index].get()) item->setOutOfSight(out);
  };
  for (std::size_t index = wasFrom; index < wasTo; ++index) {
    if (index < from || index >= to) setOutOfSight(index, true);
  }
  for (std::size_t index = from; index < to; ++index) {
    if (index < wasFrom || index >= wasTo) setOutOfSight(index, false);
  }
  inSight_ = {from, to};
}

void ScrollList::adoptRows(Node& item) {
  // Most nodes of a row are pictures and words, which no cast needs to look at.
  if (engine::Layer* layer = item.asLayer()) {
    if (auto* row = dynamic_cast<UILayer*>(layer)) {
      row->stopListeningToTouches();
      rows_.emplace_back(row);
    } else if (dynamic_cast<ScrollList*>(layer)) {
      return;  // drives its own rows
    }
  }
  // Taking the rows changes nothing in the tree.
  item.forEachChild([this](Node& child) { adoptRows(child); });
}

void ScrollList::removeAllSubNode(bool resetPosition) {
  if (rules_.emptyingStopsMotion) {
    content_->stopAllActions();
    unschedule(inertiaTimer);
  }
  content_->removeAllChildren();
  content_->removeAllTouchRects();
  rows_.clear();
  items_.clear();
  places_.clear();
  reach_ = 0;
  inSight_ = {};
  if (resetPosition) resetScrollLayerPos(ScrollEnd::Start);

  (horizontal() ? nextPosition_.x : nextPosition_.y) = 0;
  contentSize_ = {};
  rowTops_.clear();
  endRoom_ = 0;
  chosenIndex_ = previousChosenIndex_ = -1;
  speed_ = 0;
  callbacks_ = {};
}

/// A layer pays no heed to its anchor, so one whose origin the list puts at the top of its place draws below that.
bool ScrollList::hangsDown(const Node& item) const {
  return item.parent() == content_ && item.ignoresAnchorForPosition() &&
         (horizontal() ? rules_.hangsFromTop : rules_.order == ScrollOrder::TopDown);
}

void ScrollList::addTouchCallFunc(Node* target, TapHandler handler, TouchOptions options) {
  if (!target) return;
  if (hangsDown(*target)) options.hangsDown = true;
  content_->addTouchRect(target, options).setCallFunc(std::move(handler));
}

void ScrollList::setTouchNodeIsEnable(Node* target, bool enabled, bool grey) {
  content_->setEnabled(target, enabled, grey);
}
