#include "screens/home/tutorial/teach_pointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/scene/director.h"

namespace {

/// The topmost screen that names the node, as a finger finds it: the home screen's buttons lie on its status bar.
UILayer* screenNaming(Node& root, std::string_view name, const Node& overlay) {
  if (&root == &overlay) return nullptr;
  const std::vector<Node*> children = root.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (UILayer* screen = screenNaming(**child, name, overlay)) return screen;
  }
  auto* screen = dynamic_cast<UILayer*>(&root);
  return screen && screen->find(name) ? screen : nullptr;  // any screen: the one that has the node is sought
}

/// What the node and all that it holds cover in the world; a group covers only what it holds.
std::optional<Rect> coverOf(const Node& node) {
  if (!node.visible()) return std::nullopt;
  std::optional<Rect> cover;
  if (!node.worldBox().empty()) cover = node.worldBox();
  for (const Node* child : node.children()) {
    const std::optional<Rect> inner = coverOf(*child);
    if (!inner) continue;
    if (!cover) {
      cover = inner;
      continue;
    }
    const Point low{std::min(cover->minX(), inner->minX()), std::min(cover->minY(), inner->minY())};
    const Point high{std::max(cover->maxX(), inner->maxX()), std::max(cover->maxY(), inner->maxY())};
    cover = Rect{low, {high.x - low.x, high.y - low.y}};
  }
  return cover;
}

Rect grown(const Rect& rect, float by) {
  return {{rect.minX() - by, rect.minY() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

/// Moves the node by this much of the world.
void shiftInWorld(Node& node, Point shift) {
  const Node& space = *node.parent();
  const Point origin = node.worldBox().centre();
  node.setPosition(node.position() + space.toLocal(origin + shift) - space.toLocal(origin));
}

/// A looping hand or guide bobs this far from where it is put.
constexpr float bob = 8;

/// The finger on the centre; the hand below it, or above it pointing down where there is no room below.
void placeHand(Node& hand, const Rect& target, const Rect& window) {
  const Point centre = target.centre();
  const Node* picture = hand.children().empty() ? &hand : hand.children().front();
  for (const float turn : {1.f, -1.f}) {
    hand.setScaleY(turn * std::abs(hand.scaleY()));
    shiftInWorld(hand, centre - hand.worldBox().centre());
    const Rect drawn = grown(picture->worldBox(), bob);
    if (drawn.minY() >= window.minY() && drawn.maxY() <= window.maxY()) break;
  }
  const Rect drawn = picture->worldBox();
  float across = 0;
  if (drawn.minX() < window.minX()) across = window.minX() - drawn.minX();
  if (drawn.maxX() > window.maxX()) across = window.maxX() - drawn.maxX();
  if (across != 0) shiftInWorld(hand, {across, 0});
}

/// The guide where it lies in the layout, unless that hides what must be seen; then across the window, up, or both.
void placeGuide(Node& guide, Point rest, const std::vector<Rect>& seen, const Rect& window) {
  guide.setPosition(rest);
  const std::optional<Rect> cover = coverOf(guide);
  if (!cover) return;
  const float across = window.minX() + window.maxX() - cover->minX() - cover->maxX();
  const float up = window.minY() + window.maxY() - cover->minY() - cover->maxY();
  const std::array<Point, 4> shifts{Point{0, 0}, Point{across, 0}, Point{0, up}, Point{across, up}};
  for (const Point shift : shifts) {
    const Rect moved = grown({cover->origin + shift, cover->size}, bob);
    if (std::ranges::none_of(seen, [&](const Rect& box) { return moved.intersects(box); })) {
      return shiftInWorld(guide, shift);
    }
  }
}

/// Where each guide was laid out, by the node: it moves away from there and back as the screen below changes.
struct Rest {
  Point position;
};

}  // namespace

UILayer* screenBelowNaming(UILayer& overlay, std::string_view name) {
  return overlay.parent() && !name.empty() ? screenNaming(*overlay.parent(), name, overlay) : nullptr;
}

const Node* pointAt(UILayer& overlay, std::string_view name, std::span<const std::string_view> described) {
  const std::string_view first = name.empty() && !described.empty() ? described.front() : name;
  UILayer* screen = screenBelowNaming(overlay, first);
  if (!screen) return nullptr;
  const Node* target = name.empty() ? nullptr : screen->find(name);  // that screen has it
  std::vector<Rect> seen;
  for (const std::string_view other : described) {
    if (const Node* node = screen->find(other); node && node->visible()) seen.push_back(node->worldBox());
  }
  // "teach_helper.map" has a flag, the steps that point elsewhere a hand, and those that only talk neither.
  Node* hand = overlay.find("btn_flag");
  if (!hand) hand = overlay.find("hand");
  const Rect window = engine::director().visibleRect();
  if (target && hand && hand->parent()) {
    const Rect goal = target->worldBox();
    placeHand(*hand, goal, window);
    const Rect handBox = hand->children().empty() ? hand->worldBox() : hand->children().front()->worldBox();
    const Point low{std::min(goal.minX(), handBox.minX()), std::min(goal.minY(), handBox.minY())};
    const Point high{std::max(goal.maxX(), handBox.maxX()), std::max(goal.maxY(), handBox.maxY())};
    seen.push_back(Rect{low, {high.x - low.x, high.y - low.y}});
  } else if (!name.empty()) {
    return target;
  }

  Node* guide = overlay.find("guide");
  if (!guide || seen.empty()) return target;
  if (!guide->userData<Rest>()) guide->setUserData(Rest{guide->position()});
  placeGuide(*guide, guide->userData<Rest>()->position, seen, window);
  return target;
}
