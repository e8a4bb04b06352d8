// The items of a list: stacking, emptying and drawing them.

#include "ui/list/scroll_list.h"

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

/// Draws only the items near the window. The others stay visible, and keep running their actions.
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
  adoptRows(*content_->addChild(std::move(item)));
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
