#include "ui/layout/layout_placement.h"

#include <cmath>
#include <vector>

#include "core/bridge/middle.h"
#include "core/node_builders.h"
#include "core/screen.h"

namespace layout {
namespace {

constexpr int narrowLayout = 0;
constexpr int wideLayout = 1;

/// Enough for a picture of one point to cross any window; it bounds what a damaged file can ask for.
constexpr int maxTilesEachWay = 2048;

Place readPlaceByLayout(const std::vector<PlaceChoice>& choices) {
  const int wanted = iPlatformType ? wideLayout : narrowLayout;
  Place place;
  for (const PlaceChoice& choice : choices) {
    if (choice.layout != narrowLayout && choice.layout != wanted) continue;
    place = {{choice.position.x, -choice.position.y}, choice.edges};
    if (choice.layout == wanted) break;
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
float stretch(float scale, float extent, float window, int offset) {
  return extent > 0 ? (window + offset) / extent : scale;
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

Place readPlace(const Form& form) {
  if (form.placedByLayout) return readPlaceByLayout(form.choices);
  return {form.position, form.edges};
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

void applyShape(Node& node, const Form& form) {
  if (form.anchor) node.setAnchor(*form.anchor);

  Point scale = form.scale;
  if (form.stretchX) scale.x = stretch(scale.x, node.width(), Utility::getScreenSize().width, *form.stretchX);
  if (form.stretchY) scale.y = stretch(scale.y, node.height(), Utility::getScreenSize().height, *form.stretchY);
  node.setScale(scale.x, scale.y);

  node.setRotation(static_cast<float>(form.rotation));
  node.setTag(form.tag);
  node.setVisible(form.visible);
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
