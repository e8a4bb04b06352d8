/*
 * Draws part of a sprite frame, either as a rectangle shortened along each axis or as a fan of
 * triangles around the midpoint. Both are built from points in fractions of the picture, and
 * `vertexAt` gives each its position, texel and tint together, so the picture is cut off rather
 * than squeezed. Nothing is kept between draws, so a setter takes effect at the next one.
 */
#include "platform/engine/drawable/progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

/// Where a bar starts and ends along one side, in fractions of it. One that would stick out is pushed back in.
std::pair<float, float> barSpan(float midpoint, float changeRate, float share) {
  // At rate 1 and share 0.25 the length is 0.25: a midpoint of 0.5 gives 0.375 to 0.625, and one
  // of 0 is pushed in to 0 to 0.25. At rate 0 the length is 1 whatever the share. The length is
  // clamped first because `1 - length` is the upper bound of the next clamp and must not be
  // negative.
  const float length = std::clamp(1 - changeRate + share * changeRate, 0.f, 1.f);
  const float start = std::clamp(midpoint - length / 2, 0.f, 1 - length);
  return {start, start + length};
}

/// Clockwise from straight up, in [0, fullTurn).
float bearing(Point direction) {
  // With x passed before y the angle runs clockwise from the y axis: (1, 0) gives a quarter turn,
  // and (-1, 0) gives minus a quarter, which becomes three quarters.
  const float angle = std::atan2(direction.x, direction.y);
  return angle < 0 ? angle + fullTurn : angle;
}

/// Where the ray from `from` at that bearing leaves the unit square.
Point edgeAt(Point from, float bearing) {
  const Point direction{std::sin(bearing), std::cos(bearing)};
  const auto reach = [](float start, float step) {
    constexpr float beyondAnyEdge = 2;
    // A ray almost parallel to an axis would divide by nearly zero. No distance inside the unit
    // square exceeds its diagonal, about 1.41, so 2 loses to the other axis: straight up from the
    // centre, x gives 2, y gives 0.5, and the ray ends at (0.5, 1).
    return std::abs(step) < 1e-6f ? beyondAnyEdge : ((step > 0 ? 1.f : 0.f) - start) / step;
  };
  return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

}  // namespace

Owned<Progress> Progress::create(std::string_view path, Type type) {
  return createWithFrame(SpriteFrame::whole(textureCache().load(path)), type);
}

Owned<Progress> Progress::createWithFrame(SpriteFrame frame, Type type) {
  return make<Progress>(std::move(frame), type);
}

Progress::Progress(SpriteFrame frame, Type type) : type_(type) {
  setAnchor(anchor::centre);
  setFrame(std::move(frame));
}

void Progress::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setSize(frame_.untrimmedSize);
}

// NaN fails the comparison too, and so becomes 0.
void Progress::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

void Progress::setMidpoint(Point midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void Progress::draw(Renderer& renderer, const Affine& world) {
  if (!frame_.texture) return;
  if (type_ == Type::bar) {
    drawBar(renderer, world);
  } else {
    drawRadial(renderer, world);
  }
}

Vertex Progress::vertexAt(Point fraction, const Affine& world) const {
  const Rect area = frame_.area();
  return {world.apply(area.origin + area.size.at(fraction)), frame_.texels().at(fraction),
          Tint::of(color(), opacity())};
}

void Progress::drawBar(Renderer& renderer, const Affine& world) const {
  // Each axis is cut by itself: at 25 percent, with rate (1, 0) and midpoint x 0, the left quarter
  // is drawn at full height.
  const auto [left, right] = barSpan(midpoint_.x, changeRate_.x, percentage_ / 100);
  const auto [bottom, top] = barSpan(midpoint_.y, changeRate_.y, percentage_ / 100);
  renderer.draw(*frame_.texture, {vertexAt({left, bottom}, world), vertexAt({right, bottom}, world),
                                  vertexAt({left, top}, world), vertexAt({right, top}, world)});
}

void Progress::drawRadial(Renderer& renderer, const Affine& world) const {
  const float sweep = fullTurn * percentage_ / 100;
  const Vertex centre = vertexAt(midpoint_, world);
  Vertex last = vertexAt({midpoint_.x, 1}, world);
  const auto sweepTo = [&](Point fraction) {
    const Vertex next = vertexAt(fraction, world);
    // The repeated corner folds the quad's second half to nothing, leaving the triangle between
    // the centre and two points on the edge.
    renderer.draw(*frame_.texture, {centre, last, next, next});
    last = next;
  };
  // The corners must come in clockwise order, since the loop stops at the first that the sweep has
  // not passed. At 30 percent around the centre the sweep is 108 degrees: the corner at 45 is
  // swept to, the one at 135 ends the loop, and the last triangle reaches the edge at 108. At 0
  // percent just an empty triangle is left.
  for (const Point corner : {anchor::topRight, anchor::bottomRight, anchor::bottomLeft, anchor::topLeft}) {
    if (bearing(corner - midpoint_) >= sweep) break;
    sweepTo(corner);
  }
  sweepTo(edgeAt(midpoint_, sweep));
}

}  // namespace engine
