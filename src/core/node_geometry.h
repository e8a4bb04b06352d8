#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/scene/node.h"

// Where nodes are, and putting them in their places. A null node gives the neutral answer, or is left alone.
namespace Utility {

/// The point at these fractions of the node's size, in its own space.
engine::Point getNodePositionByAnchorPoint(const engine::Node* node, engine::Point fraction);
engine::Point getOffsetPointByAnchorPoint(const engine::Node* node, engine::Point fraction);

/// Changes the anchor and moves the node so that its content stays where it is (unless it is rotated).
void setExistNodeAnchorPoint(engine::Node* node, engine::Point anchor);

/// The plain sum of the positions of the node and its ancestors.
engine::Point getabsolutePos(const engine::Node* node);
/// The first scale other than 1 on the way up from the node. Scales further up are not multiplied in.
float getParentScaleX(const engine::Node* node);
float getParentScaleY(const engine::Node* node);
bool getParentIsVisible(const engine::Node* node);

/// What the node covers in the world, at the scales of `getParentScaleX` and `getParentScaleY` unless `noScale`.
/// Without `keepBottom` the rectangle hangs below the node's origin.
engine::Rect getNodeTouchRect(const engine::Node* node, bool keepBottom = true, bool noScale = false);

/// Where the lower-left corner goes to centre a node on the screen, or in another node.
engine::Point getLeftDownOffsetInScreen(const engine::Node* node);
engine::Point getLeftDownOffsetInDesNode(const engine::Node* outer, const engine::Node* inner);

/// A point of `node`, by default its anchor, in the space of `destination`.
engine::Point getPositionInDesNode(const engine::Node* destination, const engine::Node* node, engine::Point fraction);
engine::Point getPositionInDesNode(const engine::Node* destination, const engine::Node* node);

/// Runs `place` now, and again once the parent's picture is in when it is a sprite whose picture is still on its way
/// (and so has no size yet), unless the child has gone or been moved by then: for a child placed by its parent's size.
void placeBySize(engine::Node& parent, engine::Node& child,
                 std::function<void(engine::Node& parent, engine::Node& child)> place);

/// Adds the child, with the z order and tag that it has, at a fraction of the parent's size, which a parent whose
/// picture is on its way has once it is in. Answers the child, or null when either is missing.
template <class T>
T* addChildByAnchorPos(engine::Node* parent, engine::Owned<T> child, engine::Point fraction,
                       engine::Point offset = {}) {
  if (!parent || !child) return nullptr;
  T* added = parent->addChild(std::move(child));
  placeBySize(*parent, *added, [fraction, offset](engine::Node& by, engine::Node& placed) {
    placed.setPosition(getNodePositionByAnchorPoint(&by, fraction) + offset);
  });
  return added;
}

template <class T>
T* addChildInCenterPos(engine::Node* parent, engine::Owned<T> child) {
  return addChildByAnchorPos(parent, std::move(child), engine::anchor::centre);
}

/// Child tags, one a level, that lead down from a node.
using TagPath = std::span<const int>;
/// From "0,0,1".
std::vector<int> parseTagPath(std::string_view text);

/// Null when the path breaks off.
engine::Node* getNodeByTag(engine::Node* start, TagPath path);
engine::Node* getNodeByTag(engine::Node* start, std::string_view path);
/// `point` plus the positions of the nodes on the path.
engine::Point getPositionByTag(engine::Node* start, engine::Point point, TagPath path);
/// The same with their lower-left corners. A node's scale counts twice.
engine::Point getLeftPositionByTag(engine::Node* start, engine::Point point, TagPath path);
/// `getNodeTouchRect` of the node at the end of the path.
engine::Rect getNodeRectInScreen(engine::Node* start, TagPath path);

}  // namespace Utility
