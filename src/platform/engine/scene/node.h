#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/base/object.h"
#include "platform/engine/scene/timer_callback.h"

namespace engine {

class Action;
class Layer;
class Node;
class RemovedNodes;
class Renderer;
struct RunningAction;

/// Letting go of a node ends its life at once; its memory goes at the end of the frame. So a raw pointer to a node is
/// good for the rest of the frame whatever happens, and a handler may close its own screen and carry on.
struct NodeDeleter {
  void operator()(Node* node) const;
};

/// A node that is in no tree yet.
template <class T>
using Owned = std::unique_ptr<T, NodeDeleter>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...));
}

/// A node's running actions, owned by the runner. Most nodes run none or one, which takes no block of its own: a long
/// list has a figure a row, of parts that each run one.
class RunningActions {
 public:
  std::span<RunningAction* const> items() const {
    return more_ ? std::span<RunningAction* const>(*more_) : std::span<RunningAction* const>(&one_, one_ ? 1 : 0);
  }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  std::size_t size() const { return items().size(); }

  void add(RunningAction* running);
  void remove(const RunningAction* running);
  void clear() {
    one_ = nullptr;
    more_.reset();
  }

 private:
  /// The only one, while there is no list.
  RunningAction* one_ = nullptr;
  std::unique_ptr<std::vector<RunningAction*>> more_;
};

/// An element of the scene tree. y is up, and children count from their parent's lower-left corner. The transform and
/// the visibility pass to the children; opacity and colour do not.
class Node : public Object {
 public:
  static constexpr int noTag = -1;

  Node();
  ~Node() override;

  // Placement

  Point position() const { return position_; }
  void setPosition(Point position) { change(position_, position); }
  void setPosition(float x, float y) { setPosition({x, y}); }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setX(float x) { setPosition(x, position_.y); }
  void setY(float y) { setPosition(position_.x, y); }

  /// The fraction of the size that stands at the position, and about which the node scales and turns.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { change(anchor_, anchor); }
  /// When set, the lower-left corner stands at the position; scaling and turning still go about the anchor.
  bool ignoresAnchorForPosition() const { return ignoresAnchor_; }
  void ignoreAnchorForPosition(bool ignore) { change(ignoresAnchor_, ignore); }

  /// Before scaling.
  Size size() const { return size_; }
  virtual void setSize(Size size) { change(size_, size); }
  float width() const { return size_.width; }
  float height() const { return size_.height; }

  /// A negative scale mirrors.
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float x, float y) { change(scale_, Point{x, y}); }
  void setScale(float scale) { setScale(scale, scale); }
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }

  /// Degrees, clockwise, kept as given.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { change(rotation_, degrees); }
  /// Degrees along each axis.
  Point skew() const { return rare_ ? rare_->skew : Point{}; }
  void setSkew(Point degrees);

  // Spaces. They work on detached trees too, whose root then stands in the world.

  const Affine& nodeToParent() const;
  Affine nodeToWorld() const;
  Point toWorld(Point local) const { return nodeToWorld().apply(local); }
  Point toLocal(Point world) const { return nodeToWorld().inverse().apply(world); }
  /// The upright rectangle around the node, in its parent's space.
  Rect boundingBox() const { return nodeToParent().apply(Rect{{}, size_}); }
  Rect worldBox() const { return nodeToWorld().apply(Rect{{}, size_}); }

  // Look

  bool visible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  /// Whether this node and all its ancestors are visible.
  bool visibleInTree() const;

  std::uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  Color color() const { return color_; }
  virtual void setColor(Color color) { color_ = color; }

  // Identity

  /// Tags need not be unique.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  void setUserData(std::any data);
  /// Null when there is none, or one of another type.
  template <class T>
  const T* userData() const {
    return rare_ ? std::any_cast<T>(&rare_->userData) : nullptr;
  }

  // The tree

  Node* parent() const { return parent_; }
  /// A negative z draws behind the parent; equal ones draw in the order of their arrival.
  int z() const { return z_; }
  void setZ(int z);

  /// Takes the child and answers it. Adding null does nothing and answers null. A z or tag left out stays as it was.
  template <class T>
  T* addChild(Owned<T> child) {
    T* added = child.get();
    adopt(std::move(child));
    return added;
  }
  template <class T>
  T* addChild(Owned<T> child, int z) {
    if (child) child->setZ(z);
    return addChild(std::move(child));
  }
  template <class T>
  T* addChild(Owned<T> child, int z, int tag) {
    if (child) child->setTag(tag);
    return addChild(std::move(child), z);
  }

  /// This node as a layer, or null: cheaper than a cast, for a walk that looks for layers among many pictures.
  virtual Layer* asLayer() { return nullptr; }

  /// In drawing order. A copy, so the tree may change while it is walked.
  std::vector<Node*> children() const;
  /// In drawing order, without the copy: for a walk that changes nothing in the tree, as drawing does.
  template <class Visit>
  void forEachChild(Visit visit) const {
    for (const auto& child : present()) visit(*child);
  }
  std::size_t childCount() const { return present().size(); }
  /// Room for this many more children, where it is known how many will come.
  void reserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }
  /// The first child with the tag; null when there is none, or when that one is no `T`.
  template <class T = Node>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }

  /// Ends the node's life and that of everything under it. A node without a parent stays as it is.
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();
  /// Takes the node out of its parent alive: its actions and timers wait until it is on stage again.
  Owned<Node> detach();
  /// Moves the node under another parent, keeping its position, z and tag. Not into its own subtree.
  void reparent(Node& newParent);

  /// Whether the node is in a running scene. Only then do its actions and timers advance.
  bool onStage() const { return onStage_; }

  /// Out of sight, as the rows of a list that its window does not show: the actions of the node and of all under it
  /// that go on for ever wait, and go on from where they stood once it is in sight again. A child takes its parent's
  /// sight when it is added.
  void setOutOfSight(bool outOfSight);
  bool outOfSight() const { return outOfSight_; }

  // Actions. Several may run at once; none starts before the next frame.

  void runAction(Action action, int tag = noTag);
  /// Stops the oldest action with the tag.
  void stopAction(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  std::size_t actionCount() const { return actions_.size(); }
  /// Whether one of its actions comes to an end, as a move into place, rather than going on for ever.
  bool hasEndingAction() const;

  // Timers, by a name of the caller's choosing; see `Scheduler`. They end with the node, so they may capture it.

  void everyFrame(std::string_view name, TimerCallback callback);
  void every(std::string_view name, float seconds, TimerCallback callback);
  void after(std::string_view name, float seconds, TimerCallback callback);
  void unschedule(std::string_view name);
  void unscheduleAll();
  bool isScheduled(std::string_view name) const;

  // Drawing

  /// Draws the node and its children, if it is visible.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);

  /// How many nodes are in memory, for finding leaks.
  static std::size_t liveCount();

 protected:
  /// Draws the node itself.
  virtual void draw(Renderer& /*renderer*/, const Affine& /*world*/) {}

  // Hooks. Each runs for the parent first, and none needs to call an engine class's version.
  virtual void onEnter() {}
  virtual void onExit() {}
  /// The node was removed for good. It has left the stage, and its own actions, timers and subscriptions have ended;
  /// its children still live, and leave the stage after it.
  /// Whatever must happen when a screen goes belongs here, not in a destructor.
  virtual void onCleanUp() {}

 private:
  friend class ActionRunner;
  friend class Director;
  friend class Layer;
  friend class RemovedNodes;
  friend struct NodeDeleter;

  template <class T>
  void change(T& field, T value) {
    field = value;
    transformStale_ = true;
  }

  /// The children that have not gone: the first ones to go leave empty places at the front, for a while.
  std::span<const Owned<Node>> present() const { return std::span(children_).subspan(gone_); }
  Node* findChild(int tag) const;
  void adopt(Owned<Node> child);
  void insertChild(Owned<Node> child);
  Owned<Node> extractChild(Node& child);
  void setOnStage(bool onStage);
  /// Leaves the stage before its children, which are still on it.
  void leaveTheStageItself();
  virtual void stageChanged() {}
  /// Leaves the stage if it is on it and ends, and so does each child after it; each is listed to go at the end of the
  /// frame as it ends.
  void cleanUp();
  /// Lists again a tree that ended and was taken out for a new owner, now that it goes after all.
  void listAgain();
  /// Takes an ended tree off the list, for a new owner.
  void unlist();

  /// What few nodes are given, kept apart and made when first set: a long list has several nodes a row.
  struct Rare {
    Point skew;
    std::any userData;
  };
  Rare& rare();

  // What leaving the stage, cleaning up and freeing read of every node comes first, beside the base's life, so that
  // a long list that has left the cache costs each pass as few memory reads a node as can be.
  /// Both in the base's last bytes.
  bool outOfSight_ = false;
  /// Where in the list of removed nodes it stands, from 1; 0 while it is on none.
  std::uint32_t listedAt_ = 0;
  Node* parent_ = nullptr;
  std::vector<Owned<Node>> children_;  // sorted by z
  RunningActions actions_;
  std::uint32_t gone_ = 0;
  bool onStage_ = false;
  mutable bool transformStale_ = false;
  bool ignoresAnchor_ = false;
  bool visible_ = true;
  int z_ = 0;
  int tag_ = noTag;
  Point position_;
  Point anchor_;
  Size size_;
  Point scale_{1, 1};
  float rotation_ = 0;
  mutable Affine transform_;
  std::uint8_t opacity_ = 255;
  Color color_;
  std::unique_ptr<Rare> rare_;
};

/// Frees the nodes that were let go of. The director does this at the end of every frame.
void freeRemovedNodes();

}  // namespace engine
