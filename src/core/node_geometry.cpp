/*
 * Measures nodes, converts points between them and finds them by paths of child tags. Positions
 * are worked out on the spot from the tree as it stands, so an answer goes stale once a node
 * moves. `placeBySize` is the exception that acts later: it keeps a callback for a parent whose
 * picture, and so whose size, is still to come.
 */
#include "core/node_geometry.h"

#include "core/engine_names.h"
#include "core/lists.h"
#include "core/screen.h"
#include "core/split.h"
#include "platform/engine/drawable/sprite.h"

namespace Utility {
namespace {

// The walk starts at the node itself. With scales of 1, then 0.5, then 2 on the way up it answers
// 0.5; with nothing but ones it answers 1.
float firstScaleAbove(const Node* node, float (Node::*scale)() const) {
  while (node && (node->*scale)() == 1) node = node->parent();
  return node ? (node->*scale)() : 1;
}

/// The nodes below `start`, as far as the path leads.
std::vector<Node*> nodesOnPath(Node* start, TagPath path) {
  std::vector<Node*> nodes;
  for (int tag : path) {
    // Once a tag is not found, `start` stays null and the rest of the path adds nothing; the nodes
    // found before the break are kept.
    start = start ? start->childByTag(tag) : nullptr;
    if (start) nodes.push_back(start);
  }
  return nodes;
}

}  // namespace

Point getNodePositionByAnchorPoint(const Node* node, Point fraction) {
  return node ? node->size().at(fraction) : Point();
}

// `place` may run twice, the second time long after this call has returned, so it must bear
// repeating and must own or outlive what it captures.
void placeBySize(Node& parent, Node& child, std::function<void(Node& parent, Node& child)> place) {
  place(parent, child);
  auto* sprite = dynamic_cast<engine::Sprite*>(&parent);
  if (!sprite || !sprite->pictureComing()) return;
  // Where the caller put the child since is where it stays.
  sprite->whenPictureIn(
      [placed = engine::Handle<Node>(&child), at = child.position(), place = std::move(place)](engine::Sprite& in) {
        // The handle tells whether the child still exists; a new parent or a changed position
        // means that someone else has placed it since.
        if (placed && placed->parent() == &in && placed->position() == at) place(in, *placed);
      });
}

Point getOffsetPointByAnchorPoint(const Node* node, Point fraction) {
  return -getNodePositionByAnchorPoint(node, fraction);
}

void setExistNodeAnchorPoint(Node* node, Point anchor) {
  if (!node) return;
  // The shift needs the old anchor, so the anchor is set last. At scale 2, a node 100 wide going
  // from anchor x 0 to 0.5 moves by 100.
  node->setPosition(node->position() + node->size().at(anchor - node->anchor()) * node->scaleX());
  node->setAnchor(anchor);
}

Point getabsolutePos(const Node* node) {
  Point sum;
  for (; node; node = node->parent()) sum += node->position();
  return sum;
}

float getParentScaleX(const Node* node) { return firstScaleAbove(node, &Node::scaleX); }

float getParentScaleY(const Node* node) { return firstScaleAbove(node, &Node::scaleY); }

bool getParentIsVisible(const Node* node) { return node && node->visibleInTree(); }

Rect getNodeTouchRect(const Node* node, bool keepBottom, bool noScale) {
  if (!node) return {};
  Rect rect{node->toWorld({}), node->size()};
  if (!noScale) rect.size = {node->width() * getParentScaleX(node), node->height() * getParentScaleY(node)};
  // The height is already scaled here: a node 40 high at scale 0.5 is lowered by 20.
  if (!keepBottom) rect.origin.y -= rect.size.height;
  return rect;
}

Point getLeftDownOffsetInScreen(const Node* node) {
  // The node's own scale is left out. On a screen of 960 by 640 from the origin, a node of 200 by
  // 100 goes to (380, 270).
  return node ? getScreenRect().centre() - node->size().centre() : Point();
}

Point getLeftDownOffsetInDesNode(const Node* outer, const Node* inner) {
  return outer && inner ? outer->size().centre() - inner->size().centre() : Point();
}

Point getPositionInDesNode(const Node* destination, const Node* node, Point fraction) {
  // The way leads through world space, so neither node has to be an ancestor of the other.
  return destination && node ? destination->toLocal(node->toWorld(node->size().at(fraction))) : Point();
}

Point getPositionInDesNode(const Node* destination, const Node* node) {
  return node ? getPositionInDesNode(destination, node, node->anchor()) : Point();
}

std::vector<int> parseTagPath(std::string_view text) { return transToIntVector(splitString(text, ",")); }

Node* getNodeByTag(Node* start, TagPath path) {
  // An empty path answers `start` itself.
  for (int tag : path) start = start ? start->childByTag(tag) : nullptr;
  return start;
}

// `TagPath` only views the numbers; the parsed list is a temporary that lives until the inner call
// has returned.
Node* getNodeByTag(Node* start, std::string_view path) { return getNodeByTag(start, parseTagPath(path)); }

Point getPositionByTag(Node* start, Point point, TagPath path) {
  for (const Node* node : nodesOnPath(start, path)) point += node->position();
  return point;
}

Point getLeftPositionByTag(Node* start, Point point, TagPath path) {
  for (const Node* node : nodesOnPath(start, path)) {
    point += node->position() - node->size().at(node->anchor()) * node->scaleX() * node->scaleX();
  }
  return point;
}

Rect getNodeRectInScreen(Node* start, TagPath path) { return getNodeTouchRect(getNodeByTag(start, path)); }

}  // namespace Utility
