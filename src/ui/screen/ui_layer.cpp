/*
 * Fills a screen from a layout file, finds its nodes by name and closes it. Loading adds the map
 * as a child and takes over its named nodes and touch areas, which later lookups search. A name
 * that is not found is reported rather than fatal. `coversFather_` links covering to closing: it
 * tells whether the father is still to be shown again.
 */
#include "ui/screen/ui_layer.h"

#include <algorithm>
#include <utility>

#include "core/screen.h"
#include "platform/engine/drawable/label.h"
#include "ui/layout/ui_map.h"

UILayer::UILayer() { listenToTouches(); }

UILayer::~UILayer() = default;

UILayer::Rare& UILayer::rare() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

// A screen that sits in a holder counts the holder's parent as its own, just as `handleClose`
// removes the holder and not the screen alone.
Node* UILayer::getUILayerParent() const {
  const Node* holder = rare_ ? rare_->parentNode.get() : nullptr;
  return holder ? holder->parent() : parent();
}

Owned<UILayer> UILayer::layerWithMapFile(std::string_view file) {
  auto layer = make<UILayer>();
  // A failed load is logged and leaves an empty layer, so the result is not null.
  layer->initLayerWithMapFile(file);
  return layer;
}

bool UILayer::initLayerWithMapFile(std::string_view file) {
  UIMap* map = addChild(UIMap::mapWithFile(file));
  if (!map) {
    logLine("生成{}失败", file);
    return false;
  }
  layoutName_ = file;
  UIMap::Collected collected = map->takeCollected();
  nodeVars_ = std::move(collected.nodeVars);
  touchAreas_ = std::move(collected.touchAreas);
  areasAfterDrop_ = touchAreas_.size();
  if (rare_) rare_->touchGroups.clear();

  for (TouchRect* area : touchAreas_.inOrder()) {
    // The layout's rectangle is kept as the part of the node before the area is placed, since
    // `rect` is meant for the screen's space.
    area->fit.part = area->rect;
    place(*area);
  }

  const Size window = Utility::getScreenRect().size;
  setSize({static_cast<float>(map->getMapWidth()), static_cast<float>(map->getMapHeight())});
  // The origin is the upper-left corner and the content hangs below it. In a window of 960 by 640,
  // a map of 640 by 400 goes to (160, 520) and reaches down to 120, with 120 free above and below.
  setPosition((window.width - width()) / 2, (window.height + height()) / 2);
  return true;
}

bool UILayer::resetMapFile(std::string_view file) {
  const std::string name(file);  // may be a view of `layoutName_`
  const Point where = position();
  touch_ = {};
  if (rare_) rare_->drag = {};
  layoutName_.clear();
  nodeVars_.clear();
  removeAllTouchRects();
  removeAllChildren();

  const bool loaded = initLayerWithMapFile(name);
  // Loading has centred the screen again, so the old position is put back, even after a failure.
  setPosition(where);
  return loaded;
}

// With a layout 400 high the rectangle runs from -400 to 0; without one it starts at 0.
Rect UILayer::getRect() const { return {{0, layoutName_.empty() ? 0 : -height()}, size()}; }

// The first of equal names wins. Null means an unknown name or a node that has gone.
Node* UILayer::getNodeByVar(std::string_view name) const {
  const auto found = std::ranges::find(nodeVars_, name, &NodeVar::name);
  return found == nodeVars_.end() ? nullptr : found->node.get();
}

void UILayer::reportMiss(std::string_view kind, std::string_view name) const {
  // A handler that has closed its screen finds nothing any more, through no fault of the layout.
  if (alive()) engine::reportMissing(kind, fmt::format("{}: {}", layoutName_, name));
}

Node* UILayer::missNode(std::string_view name) {
  reportMiss(getNodeByVar(name) ? "node of the right type" : "node", name);
  const auto known = standIns(name).children();
  return known.empty() ? nullptr : known.back();
}

// Each missing name gets one holder, made at its first miss and found again later. The holders
// hang from a root of their own, not from the screen.
Node& UILayer::standIns(std::string_view name) {
  Rare& rare = this->rare();
  if (!rare.standInRoot) rare.standInRoot = make<Node>();
  auto holder = std::ranges::find(rare.standInHolders, name, &NodeVar::name);
  if (holder == rare.standInHolders.end()) holder = rare.standInHolders.insert(holder, {std::string(name), nullptr});
  if (!holder->node) holder->node = rare.standInRoot->addChild(make<Node>());
  return *holder->node;
}

Node* UILayer::resolve(NodeRef target) {
  if (target.name.empty()) return target.node;
  Node* found = getNodeByVar(target.name);
  if (!found) reportMiss("node", target.name);
  return found;
}

void UILayer::setText(NodeRef label, std::string_view text) {
  Node* target = resolve(label);
  if (auto* words = dynamic_cast<Label*>(target)) {
    words->setText(text);
  } else if (target) {
    // The label may have come as a pointer, so its name is looked up from the node.
    reportMiss("label", nameOf(*target));
  }
}

void UILayer::setText(NodeRef label, long long number) { setText(label, std::to_string(number)); }

void UILayer::setVisible(NodeRef target, bool visible) {
  if (Node* found = resolve(target)) found->setVisible(visible);
}

std::string_view UILayer::nameOf(const Node& target) const {
  const auto found = std::ranges::find_if(nodeVars_, [&](const NodeVar& var) { return var.node == &target; });
  return found == nodeVars_.end() ? std::string_view("(a node without a name)") : found->name;
}

void UILayer::coverFather() {
  if (father_) father_->setVisible(false);
  // The exchange registers the end hook once, however often the father is covered. The hook shows
  // the father again when the screen ends without `handleClose`.
  if (!std::exchange(coversFather_, true)) atEnd([this] { uncoverFather(); });
}

void UILayer::uncoverFather() {
  if (coversFather_ && father_) father_->setVisible(true);
}

void UILayer::handleClose() {
  if (!alive()) return;
  // The call-back may open another screen over the same father, which must then stay hidden.
  uncoverFather();
  // Cleared before the call-back, or this screen's end would show the father beneath a screen
  // opened there.
  coversFather_ = false;
  // Taken out before it runs, so that it runs once.
  if (rare_) std::exchange(rare_->closeCallback, {})();
  Node* holder = rare_ ? rare_->parentNode.get() : nullptr;
  Node* closing = holder ? holder : this;
  // This may destroy the screen, so nothing of it is used afterwards.
  closing->removeFromParent();
}
