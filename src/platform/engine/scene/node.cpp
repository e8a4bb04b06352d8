#include "platform/engine/scene/node.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/action/action_runner.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/scheduler.h"

namespace engine {
namespace {

std::size_t nodesInMemory = 0;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

/// The children as they are when a walk begins, which its hooks may change. Most nodes have a few, which stay off the
/// heap: a walk over a long list's rows then allocates nothing a node.
class ChildrenNow {
 public:
  explicit ChildrenNow(std::span<const Owned<Node>> live) : count_(live.size()) {
    Node** into = inPlace_.data();
    if (count_ > inPlace_.size()) into = (more_ = std::make_unique<Node*[]>(count_)).get();
    for (std::size_t index = 0; index < count_; ++index) into[index] = live[index].get();
  }

  Node* const* begin() const { return more_ ? more_.get() : inPlace_.data(); }
  Node* const* end() const { return begin() + count_; }

 private:
  std::size_t count_;
  std::array<Node*, 16> inPlace_;
  std::unique_ptr<Node*[]> more_;
};

/// How many nodes ahead a walk over a long list asks the memory for: a tree too big for the cache then waits for
/// several nodes at once rather than for each in turn.
constexpr std::size_t readAhead = 8;

/// The part of a node that leaving, cleaning up and freeing read first.
void readSoon(const Node* node) {
  __builtin_prefetch(node);
  __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
}

/// The freeing knows the nodes that come next without reading those before, and reads each whole.
constexpr std::size_t freedAhead = 24;
void readWhole(const Node* node) {
  if (!node) return;
  for (int line = 0; line < 4; ++line) __builtin_prefetch(reinterpret_cast<const char*>(node) + 64 * line);
}

/// The C library keeps small freed blocks aside, and merges them all with their neighbours whenever a large free block
/// forms: in the freeing of a long list, again and again, each time reading blocks and neighbours that the freeing
/// left long before and the cache no longer holds. Kept off, each block is merged as it is freed, beside the memory
/// that its node has just had read.
void mergeSmallBlocksAsTheyAreFreed() {
#ifdef __GLIBC__
  mallopt(M_MXFAST, 0);
#endif
}

}  // namespace

/// Holds the nodes whose life has ended until the frame is over, each listed as its clean-up reaches it: a node comes
/// after its parent, and so goes before it.
class RemovedNodes {
 public:
  RemovedNodes() { mergeSmallBlocksAsTheyAreFreed(); }
  ~RemovedNodes() { free(); }

  void add(Node& node) {
    nodes_.push_back(&node);
    node.listedAt_ = static_cast<std::uint32_t>(nodes_.size());
  }
  /// A node taken out of a tree that has ended lives on with its new owner.
  void unlist(Node& node) {
    nodes_[node.listedAt_ - 1] = nullptr;
    node.listedAt_ = 0;
  }

  void free() {
    // The last listed goes first: the children before their parents, which need not look at them again, and the
    // part of a long list that the clean-up read last, which the cache still holds, before what it read first.
    const LivesEnding together;
    while (!nodes_.empty()) {
      Node* node = nodes_.back();
      nodes_.pop_back();
      if (nodes_.size() > freedAhead) readWhole(nodes_[nodes_.size() - 1 - freedAhead]);
      if (node) delete node;
    }
  }

 private:
  std::vector<Node*> nodes_;
};

namespace {

RemovedNodes& removedNodes() { return service<RemovedNodes>(); }

}  // namespace

void NodeDeleter::operator()(Node* node) const { node->cleanUp(); }

void freeRemovedNodes() { removedNodes().free(); }

Node::Node() { ++nodesInMemory; }

Node::~Node() {
  stopAllActions();
  if (listedAt_) {
    // Each child was listed after this node, and so has gone already: its place is let go of without a look at it.
    for (Owned<Node>& child : children_) static_cast<void>(child.release());
  } else {
    // A node that was not let go of, as one that lives in another object: its children go as if each were removed.
    for (const Owned<Node>& child : present()) child->parent_ = nullptr;
  }
  --nodesInMemory;
}

std::size_t Node::liveCount() { return nodesInMemory; }

const Affine& Node::nodeToParent() const {
  if (!transformStale_) return transform_;
  transformStale_ = false;

  Affine linear{scale_.x, 0, 0, scale_.y};
  if (rotation_ != 0) {
    const float cosine = std::cos(radians(rotation_));
    const float sine = std::sin(radians(rotation_));
    linear = Affine{cosine, -sine, sine, cosine} * linear;
  }
  if (const Point skew = this->skew(); skew != Point{})
    linear = linear * Affine{1, std::tan(radians(skew.y)), std::tan(radians(skew.x)), 1};

  const Point pivot = size_.at(anchor_);
  const Point origin = (ignoresAnchor_ ? position_ + pivot : position_) - linear.apply(pivot);
  transform_ = {linear.a, linear.b, linear.c, linear.d, origin.x, origin.y};
  return transform_;
}

Node::Rare& Node::rare() {
  if (!rare_) rare_ = std::make_unique<Rare>();
  return *rare_;
}

void Node::setSkew(Point degrees) {
  transformStale_ = true;
  if (rare_ || degrees != Point{}) rare().skew = degrees;
}

void Node::setUserData(std::any data) {
  if (rare_ || data.has_value()) rare().userData = std::move(data);
}

Affine Node::nodeToWorld() const { return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent(); }

bool Node::visibleInTree() const { return visible_ && (!parent_ || parent_->visibleInTree()); }

void Node::setZ(int z) {
  z_ = z;
  if (parent_) parent_->insertChild(parent_->extractChild(*this));
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes;
  nodes.reserve(childCount());
  for (const auto& child : present()) nodes.push_back(child.get());
  return nodes;
}

Node* Node::findChild(int tag) const {
  const auto live = present();
  const auto found = std::ranges::find(live, tag, &Node::tag_);
  return found == live.end() ? nullptr : found->get();
}

void Node::adopt(Owned<Node> child) {
  if (!child) return;
  Node& added = *child;
  added.parent_ = this;
  insertChild(std::move(child));
  if (added.outOfSight_ != outOfSight_) added.setOutOfSight(outOfSight_);
  if (!alive()) {
    added.cleanUp();
  } else if (onStage_) {
    added.setOnStage(true);
  }
}

void Node::insertChild(Owned<Node> child) {
  // A list's rows come one after the other at one z: each goes last without a search of those before it, which in a
  // long list would read a node far back in memory at every step.
  if (children_.size() == gone_ || children_.back()->z_ <= child->z_) {
    children_.push_back(std::move(child));
    return;
  }
  const auto live = present();
  const auto place = std::ranges::upper_bound(live, child->z_, {}, &Node::z_);
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(gone_) + (place - live.begin()), std::move(child));
}

// A list's rows mostly go one by one from the first or from the last: either costs the same however many stay. The
// first leaves an empty place, and the empty places go together once they are as many as the children left, so that
// emptying a list from its front moves each child about once.
Owned<Node> Node::extractChild(Node& child) {
  const auto first = children_.begin() + static_cast<std::ptrdiff_t>(gone_);
  if (first->get() == &child) {
    Owned<Node> extracted = std::move(*first);
    ++gone_;
    if (gone_ >= children_.size() - gone_) {
      children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(gone_));
      gone_ = 0;
    }
    return extracted;
  }
  const auto place = children_.back().get() == &child
                         ? children_.end() - 1
                         : std::ranges::find(first, children_.end(), &child, &Owned<Node>::get);
  Owned<Node> extracted = std::move(*place);
  children_.erase(place);
  return extracted;
}

Owned<Node> Node::detach() {
  // The exit hook still sees the parent, and may itself remove the node.
  if (parent_) setOnStage(false);
  if (!parent_) return nullptr;
  if (listedAt_) unlist();
  return std::exchange(parent_, nullptr)->extractChild(*this);
}

void Node::removeFromParent() {
  // The exit hook still sees the parent, and may itself remove the node. The children leave with their clean-up.
  if (parent_ && onStage_) leaveTheStageItself();
  if (!parent_) return;
  std::exchange(parent_, nullptr)->extractChild(*this).reset();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  // Each child goes in turn, from the first, exactly as `removeFromParent` would take it; the empty places that the
  // first ones leave go together at the end.
  for (Node* child : ChildrenNow(present())) {
    if (child->parent_ != this) continue;
    if (child->onStage_) child->leaveTheStageItself();
    if (child->parent_ != this) continue;
    child->parent_ = nullptr;
    const bool first = gone_ < children_.size() && children_[gone_].get() == child;
    Owned<Node> removed = first ? std::move(children_[gone_++]) : extractChild(*child);
    removed.reset();
  }
  // A hook may have emptied the list itself, inside this.
  children_.erase(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(gone_));
  gone_ = 0;
}

void Node::reparent(Node& newParent) {
  for (const Node* ancestor = &newParent; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) return;
  }
  newParent.adopt(detach());
}

void Node::setOnStage(bool onStage) {
  if (onStage_ == onStage || (onStage && !alive())) return;
  onStage_ = onStage;
  stageChanged();
  onStage ? onEnter() : onExit();
  for (Node* child : ChildrenNow(present())) {
    if (child->parent_ == this) child->setOnStage(onStage_);
  }
}

void Node::leaveTheStageItself() {
  onStage_ = false;
  stageChanged();
  onExit();
}

// A node that goes for good leaves the stage and is cleaned up in one visit, before its children do either: a tree
// too big for the cache is read once here, not once to leave and again to clean up. Each is listed as it ends, so
// that the freeing that ends the frame knows every node ahead of it, and goes back the way that this came.
void Node::cleanUp() {
  if (onStage_) leaveTheStageItself();
  // A node goes with the frame where its tree does: unless it has come out of it for a new owner.
  const bool goesWithTheFrame = !parent_ || parent_->listedAt_;
  if (!alive()) {
    if (!listedAt_ && goesWithTheFrame) listAgain();
    return;
  }
  if (goesWithTheFrame) removedNodes().add(*this);
  endLife();
  stopAllActions();
  onCleanUp();
  const ChildrenNow children(present());
  const std::size_t count = children.end() - children.begin();
  for (std::size_t index = 0; index < std::min(readAhead, count); ++index) readSoon(children.begin()[index]);
  for (std::size_t index = 0; index < count; ++index) {
    if (index + readAhead < count) readSoon(children.begin()[index + readAhead]);
    Node* child = children.begin()[index];
    if (child->parent_ == this) child->cleanUp();
  }
}

void Node::listAgain() {
  removedNodes().add(*this);
  for (const Owned<Node>& child : present()) {
    if (!child->listedAt_) child->listAgain();
  }
}

void Node::unlist() {
  removedNodes().unlist(*this);
  for (const Owned<Node>& child : present()) {
    if (child->listedAt_) child->unlist();
  }
}

void RunningActions::add(RunningAction* running) {
  if (!more_ && !one_) {
    one_ = running;
    return;
  }
  if (!more_) {
    more_ = std::make_unique<std::vector<RunningAction*>>();
    more_->push_back(std::exchange(one_, nullptr));
  }
  more_->push_back(running);
}

void RunningActions::remove(const RunningAction* running) {
  if (!more_) {
    if (one_ == running) one_ = nullptr;
    return;
  }
  if (const auto found = std::ranges::find(*more_, running); found != more_->end()) more_->erase(found);
}

void Node::runAction(Action action, int tag) {
  if (alive()) actions_.add(&scheduler().actions().start(*this, std::move(action), tag));
}

void Node::setOutOfSight(bool outOfSight) {
  if (outOfSight_ == outOfSight) return;
  outOfSight_ = outOfSight;
  ActionRunner& runner = scheduler().actions();
  for (RunningAction* running : actions_) outOfSight ? runner.wait(*running) : runner.resume(*running);
  // Nothing here calls out, so the children stay as they are.
  for (const Owned<Node>& child : present()) child->setOutOfSight(outOfSight);
}

void Node::stopAction(int tag) {
  const auto found = std::ranges::find(actions_, tag, &RunningAction::tag);
  if (found == actions_.end()) return;
  RunningAction* const running = *found;
  actions_.remove(running);
  scheduler().actions().stop(*running);
}

void Node::stopAllActions() {
  if (actions_.size() == 0) return;
  // Forgotten first: freeing one may stop or start others.
  const RunningActions stopping = std::exchange(actions_, {});
  for (RunningAction* running : stopping) scheduler().actions().stop(*running);
}

bool Node::hasAction(int tag) const { return std::ranges::find(actions_, tag, &RunningAction::tag) != actions_.end(); }

bool Node::hasEndingAction() const {
  return std::ranges::any_of(actions_, [](const RunningAction* running) {
    return !running->playback.stopped && std::isfinite(running->action.duration());
  });
}

void Node::everyFrame(std::string_view name, TimerCallback callback) {
  scheduler().everyFrame(*this, name, std::move(callback));
}

void Node::every(std::string_view name, float seconds, TimerCallback callback) {
  scheduler().every(*this, name, seconds, std::move(callback));
}

void Node::after(std::string_view name, float seconds, TimerCallback callback) {
  scheduler().after(*this, name, seconds, std::move(callback));
}

void Node::unschedule(std::string_view name) { scheduler().unschedule(*this, name); }

void Node::unscheduleAll() { scheduler().unscheduleAll(*this); }

bool Node::isScheduled(std::string_view name) const { return scheduler().isScheduled(*this, name); }

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!visible_) return;
  const Affine world = parentToWorld * nodeToParent();
  const auto live = present();
  auto child = live.begin();
  for (; child != live.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, world);
  draw(renderer, world);
  for (; child != live.end(); ++child) (*child)->visit(renderer, world);
}

}  // namespace engine
