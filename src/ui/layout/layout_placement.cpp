#include "ui/layout/layout_placement.h"

#include <cmath>

#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/dictionary.h"
#include "core/node_builders.h"
#include "core/screen.h"

using engine::Plist;

namespace layout {
namespace {

constexpr int narrowLayout = 0;
constexpr int wideLayout = 1;

/// Enough for a picture of one point to cross any window; it bounds what a damaged file can ask for.
constexpr int maxTilesEachWay = 2048;

Place readPlaceByLayout(const Plist& choices) {
  const int wanted = iPlatformType ? wideLayout : narrowLayout;
  Place place;
  for (const Plist& choice : choices.items()) {
    // The rectangle's four numbers are the layout, the edges, x and y.
    const Rect numbers = Utility::bracedRectFromString(choice.text());
    const int layout = clampToInt(numbers.origin.x);
    if (layout != narrowLayout && layout != wanted) continue;
    place = {{numbers.size.width, -numbers.size.height}, static_cast<Edges>(clampToInt(numbers.origin.y))};
    if (layout == wanted) break;
  }
  return place;
}

/// How far a centred layout's low and high edges are from the window's. An odd point goes to the high one.
struct Margins {
  float low;
  float high;
};

Margins marginsOf(int window, int map) {
  const long long spare = static_cast<long long>(window) - map;
  return {static_cast<float>(spare / 2), static_cast<float>(spare - spare / 2)};
}

/// A picture without extent cannot be stretched, and keeps its scale.
float stretch(float scale, float extent, float window, const Plist& offset) {
  return extent > 0 ? (window + offset.integer()) / extent : scale;
}

/// Adds copies `step` apart from `start`, up to the first whose place in the world is `pastTheEnd`.
template <class PastTheEnd>
void addTiles(Sprite& sprite, Point tileAnchor, Point start, Point step, PastTheEnd pastTheEnd) {
  // A picture that has no extent, or is flattened or turned about, would never get there.
  const Point worldStep = sprite.toWorld(step) - sprite.toWorld({});
  const bool advances = worldStep.x * step.x + worldStep.y * step.y > 0;
  if (step.length() < 1 || !advances) return;

  Point place{std::trunc(start.x), std::trunc(start.y)};
  for (int count = 0; count < maxTilesEachWay; ++count) {
    place = {std::trunc(place.x + step.x), std::trunc(place.y + step.y)};
    Sprite* tile = sprite.addChild(Utility::copyNode(&sprite));
    tile->setAnchor(tileAnchor);
    tile->setPosition(place);
    if (pastTheEnd(sprite.toWorld(place))) return;
  }
}

}  // namespace

Place readPlace(const Plist& properties) {
  if (const Plist& choices = properties[layoutKey::posP]) return readPlaceByLayout(choices);
  const Point position = Utility::bracedPointForKey(layoutKey::pos, properties);
  return {{position.x, -position.y}, static_cast<Edges>(properties[layoutKey::offsetType].integer())};
}

Point anchorToEdges(Place place, int mapWidth, int mapHeight) {
  using enum Edges;
  const Edges edges = place.edges;
  Point position = place.position;
  if (edges == None) return position;

  const Margins across = marginsOf(Utility::getScreenWidth(), mapWidth);
  const Margins down = marginsOf(Utility::getScreenHeight(), mapHeight);
  if (edges == Left || edges == TopLeft || edges == BottomLeft) position.x -= across.low;
  if (edges == Right || edges == TopRight || edges == BottomRight) position.x += across.high;
  if (edges == Top || edges == TopLeft || edges == TopRight) position.y += down.low;
  if (edges == Bottom || edges == BottomLeft || edges == BottomRight) position.y -= down.high;
  return position;
}

void applyShape(Node& node, const Plist& properties) {
  if (properties.has(layoutKey::anchor)) node.setAnchor(Utility::bracedPointForKey(layoutKey::anchor, properties));

  Point scale{properties[layoutKey::scaleX].real(1), properties[layoutKey::scaleY].real(1)};
  // Equal scales count for nothing, and layouts rely on that.
  if (scale.x == scale.y) scale.x = scale.y = properties[layoutKey::scale].real(1);
  if (properties.has(layoutKey::isScaleX)) {
    scale.x = stretch(scale.x, node.width(), Utility::getScreenSize().width, properties[layoutKey::scaleOffset]);
  }
  if (properties.has(layoutKey::isScaleY)) {
    scale.y = stretch(scale.y, node.height(), Utility::getScreenSize().height, properties[layoutKey::scaleOffsetY]);
  }
  node.setScale(scale.x, scale.y);

  node.setRotation(properties[layoutKey::rotation].integer());
  node.setTag(properties[layoutKey::tag].integer(Node::noTag));
  node.setVisible(properties[layoutKey::visible].boolean(true));
}

void tileAcross(Sprite& sprite) {
  const float width = sprite.width();
  const float window = Utility::getScreenSize().width;
  const Point start{width * sprite.anchor().x, 0};
  addTiles(sprite, anchor::bottom, start, {-width, 0}, [&](Point world) { return world.x < -width; });
  addTiles(sprite, anchor::bottom, start, {width, 0}, [&](Point world) { return world.x > window + width; });
}

void tileDown(Sprite& sprite) {
  const float height = sprite.height();
  const float window = Utility::getScreenSize().height;
  const Point start{0, height * sprite.anchor().y};
  addTiles(sprite, anchor::left, start, {0, height}, [&](Point world) { return world.y > height; });
  addTiles(sprite, anchor::left, start, {0, -height}, [&](Point world) { return world.y < -window - height / 2; });
}

}  // namespace layout
