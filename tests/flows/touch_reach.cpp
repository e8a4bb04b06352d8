#include "tests/flows/touch_reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/nine_slice.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "tests/flows/tap_points.h"
#include "ui/list/scroll_list.h"

namespace touchReach {
namespace {

/// A finger's point lies this far inside an area's corner, or a quarter of the way to its centre in a small one.
constexpr float cornerInset = 8;
/// Thinner than this where its clip leaves it, an area shows too little to be touched.
constexpr float thinnest = 4;

/// An area as the player sees it: where it is drawn, and where a clip or the window cuts that.
struct Seen {
  const UILayer* screen;
  const TouchRect* area;
  /// The whole of it, in the world.
  Rect drawn;
  /// What of it shows.
  Rect shown;
  /// Where it takes touches, with the margin that was added round a small button.
  Rect reach;
};

Rect worldRectOf(const UILayer& screen, const TouchRect& area) {
  Rect rect = area.rect;
  if (area.circle) {
    // The square inside the circle, which a finger anywhere in hits.
    const float half = area.circle->radius / std::sqrt(2.0f);
    rect = {area.circle->centre - Point{half, half}, {2 * half, 2 * half}};
  } else if (area.offset != 0) {
    // The margin that was added for a small button is not drawn.
    rect = Utility::Emh_SCALE_TOUCHRECT(rect, static_cast<float>(-area.offset));
  }
  return screen.nodeToWorld().apply(rect);
}

/// Where an area is drawn. One that follows its node is put where the node is; one that was given a rectangle of the
/// screen shows by its node, where that lies in the rectangle, or else wherever the node has gone.
Rect drawnRect(const UILayer& screen, const TouchRect& area) {
  const Rect rect = worldRectOf(screen, area);
  const Node* node = area.node();
  if (area.fit.followsNode || area.circle || !node || node->width() <= 0 || node->height() <= 0) return rect;
  const Rect box = node->worldBox();
  return box.intersects(rect) ? box.intersection(rect) : box;
}

/// The clips above the node, innermost first, and the window.
std::vector<Rect> boundsOf(const Node& node) {
  std::vector<Rect> bounds;
  for (const Node* above = node.parent(); above; above = above->parent()) {
    const auto* clip = dynamic_cast<const ClipLayer*>(above);
    if (dynamic_cast<const engine::ClipNode*>(above) || (clip && clip->isClipBound())) {
      bounds.push_back(above->worldBox());
    }
  }
  bounds.push_back(engine::director().visibleRect());
  return bounds;
}

std::optional<Seen> seen(const UILayer& screen, const TouchRect& area) {
  if (!area.touchable() || !area.node()) return std::nullopt;
  const Rect drawn = drawnRect(screen, area);
  Rect shown = drawn;
  for (const Rect& bound : boundsOf(*area.node())) {
    if (!shown.intersects(bound)) return std::nullopt;
    shown = shown.intersection(bound);
  }
  if (shown.size.width < thinnest || shown.size.height < thinnest) return std::nullopt;
  // Only an area that follows its node is grown round it; one that was given a rectangle shows by its node.
  const bool grown = area.fit.followsNode && !area.circle;
  return Seen{&screen, &area, drawn, shown, grown ? screen.nodeToWorld().apply(area.rect) : drawn};
}

std::vector<Seen> seenUnder(Node& root) {
  std::vector<Seen> all;
  for (const UILayer* screen : sandbox::allShown<UILayer>(&root)) {
    // A screen with its touches off has nothing for a finger: a row whose touches its list's screen takes for it,
    // through areas of its own on the row's nodes.
    if (!screen->touchEnabled()) continue;
    for (const TouchRect* area : screen->touchAreas()) {
      if (auto each = seen(*screen, *area)) all.push_back(*each);
    }
  }
  return all;
}

struct Spot {
  Point point;
  const char* name;
};

/// The centre, and a point well inside each corner.
std::vector<Spot> spotsOf(const Rect& rect) {
  const float dx = std::min(cornerInset, rect.size.width / 4);
  const float dy = std::min(cornerInset, rect.size.height / 4);
  return {{rect.centre(), "centre"},
          {{rect.minX() + dx, rect.maxY() - dy}, "upper left corner"},
          {{rect.maxX() - dx, rect.maxY() - dy}, "upper right corner"},
          {{rect.minX() + dx, rect.minY() + dy}, "lower left corner"},
          {{rect.maxX() - dx, rect.minY() + dy}, "lower right corner"}};
}

using Claims = std::vector<engine::TouchDispatcher::Claim>;

/// The claim that presses something, or else the first.
const engine::TouchDispatcher::Claim* takerOf(const Claims& claims) {
  const auto pressing = std::ranges::find_if(claims, [](const auto& claim) { return claim.part != nullptr; });
  if (pressing != claims.end()) return &*pressing;
  return claims.empty() ? nullptr : &claims.front();
}

const engine::Object* firstPart(const Claims& claims) {
  const auto* taker = takerOf(claims);
  return taker ? taker->part : nullptr;
}

bool presses(const Claims& claims, const TouchRect& area) {
  return std::ranges::any_of(claims, [&](const auto& claim) { return claim.part == &area; });
}

/// The screen, among all those shown, that owns the area.
const UILayer* ownerOf(const engine::Object& part) {
  for (const UILayer* screen : sandbox::allShown<UILayer>()) {
    const auto areas = screen->touchAreas();
    if (std::ranges::find(areas, &part) != areas.end()) return screen;
  }
  return nullptr;
}

std::string nameOfScreen(const Node& node) {
  const auto* screen = dynamic_cast<const UILayer*>(&node);
  return screen && !screen->layoutName().empty() ? screen->layoutName() : sandbox::classNameOf(node);
}

std::string describe(const engine::TouchDispatcher::Claim& claim) {
  if (claim.part) {
    const auto* area = dynamic_cast<const TouchRect*>(claim.part);
    const UILayer* screen = area ? ownerOf(*area) : nullptr;
    return screen ? nameOfArea(*screen, *area) : "an area of a screen that is not shown";
  }
  const auto* node = dynamic_cast<const Node*>(claim.delegate);
  if (!node) return "a delegate that is no node";
  if (dynamic_cast<const ScrollList*>(node))
    return fmt::format("a list in {}, on none of its rows", nameOfScreen(*node->parent()));
  return fmt::format("the screen {}, on none of its areas", nameOfScreen(*node));
}

bool isWithin(const Node& node, const Node& holder) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (step == &holder) return true;
  }
  return false;
}

/// What the player sees of the scene: each drawn node, in drawing order, the last on top.
class Drawing {
 public:
  Drawing() {
    for (const Node* node : sandbox::visibleNodes()) {
      order_.emplace(node, order_.size());
      const bool draws = dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node) ||
                         dynamic_cast<const ColorLayer*>(node);
      if (draws && node->opacity() != 0) drawn_.push_back(node);
    }
  }

  /// A button inside the item that the area is of, as a row's over its holder, or an area of a node drawn over the
  /// area's, by the margin that was added round a small button too.
  bool isOver(const Seen& taker, const Seen& target, Point point) const {
    if (isWithin(*taker.area->node(), *target.area->node())) return true;
    return taker.reach.contains(point) && depthOf(taker.area->node()) > depthOf(target.area->node());
  }

  /// Something is drawn over the area's node at the point, other than what the node holds (or what another node
  /// holds, where that is given): a pop-up's panel or the dimming around it, or a button of the bar over the town.
  bool hides(const Seen& target, Point point, const Node* besides = nullptr) const {
    const Node* own = target.area->node();
    const std::size_t depth = depthOf(own);
    return std::ranges::any_of(drawn_, [&](const Node* node) {
      return depthOf(node) > depth && !isWithin(*node, *own) && !(besides && isWithin(*node, *besides)) &&
             node->worldBox().contains(point);
    });
  }

 private:
  std::size_t depthOf(const Node* node) const {
    const auto found = order_.find(node);
    return found == order_.end() ? 0 : found->second;
  }

  std::unordered_map<const Node*, std::size_t> order_;
  std::vector<const Node*> drawn_;
};

std::string at(Point point) { return fmt::format("{},{}", std::lround(point.x), std::lround(point.y)); }

float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }

bool nested(const Node& one, const Node& other) { return isWithin(one, other) || isWithin(other, one); }

/// Controls that stand over most of another on purpose, by the name of the one underneath and of the one over it,
/// each with why.
struct MeantCover {
  std::string_view under;
  std::string_view over;
  std::string_view why;
};
constexpr MeantCover meantCovers[] = {
    {"risk.map: a Sprite", "risk.map: a Sprite",
     "the runners stand on a grid of 50 points, closer than a rider is wide, and the player picks one by its face"},
};

bool coversByDesign(std::string_view under, std::string_view over) {
  return std::ranges::any_of(meantCovers, [&](const MeantCover& meant) {
    return under.starts_with(meant.under) && over.starts_with(meant.over);
  });
}

/// Another control that takes the touches over more than half of what shows of the area: a finger aimed at the area
/// mostly meets the other, whichever of the two is drawn on top.
std::optional<std::string> coverOf(const Seen& target, const std::vector<Seen>& all,
                                   const engine::TouchDispatcher& dispatcher, const Drawing& drawing) {
  const float whole = areaOf(target.shown);
  if (whole <= 0) return std::nullopt;
  for (const Seen& other : all) {
    if (other.area == target.area || nested(*other.area->node(), *target.area->node())) continue;
    const Rect common = other.shown.intersection(target.shown);
    if (areaOf(common) * 2 <= whole) continue;
    if (!presses(dispatcher.reachAt(common.centre()), *other.area)) continue;
    // Under a pop-up's panel both are out of the game until it goes.
    if (drawing.hides(target, common.centre(), other.area->node())) continue;
    return nameOfArea(*other.screen, *other.area);
  }
  return std::nullopt;
}

}  // namespace

const TouchRect* pressedAt(Point world) {
  const Claims claims = engine::touchDispatcher().reachAt(world);
  return dynamic_cast<const TouchRect*>(firstPart(claims));
}

std::string whatTakes(Point world) {
  const Claims claims = engine::touchDispatcher().reachAt(world);
  const auto* taker = takerOf(claims);
  return taker ? describe(*taker) : "nothing";
}

std::vector<std::string> faultsAtRest(Node& root) {
  std::vector<std::string> faults;
  const engine::TouchDispatcher& dispatcher = engine::touchDispatcher();
  const std::vector<Seen> targets = seenUnder(root);
  if (targets.empty()) return faults;
  // Read only when it is needed.
  std::optional<Drawing> drawing;
  // Every area of the scene, wherever it lies.
  const std::vector<Seen> all = seenUnder(*engine::director().runningScene());
  for (const Seen& target : targets) {
    const std::string name = nameOfArea(*target.screen, *target.area);
    const std::size_t before = faults.size();
    for (const Spot& spot : spotsOf(target.shown)) {
      const Claims claims = dispatcher.reachAt(spot.point);
      const auto* taker = takerOf(claims);
      if (taker && taker->part == target.area) continue;
      // A touch where something else is drawn over the area goes to what the player sees there.
      if (!drawing) drawing.emplace();
      if (taker && drawing->hides(target, spot.point)) continue;
      if (taker && taker->part) {
        const auto over =
            std::ranges::find(all, taker->part, [](const Seen& each) -> const engine::Object* { return each.area; });
        if (over != all.end() && drawing->isOver(*over, target, spot.point)) continue;
      }
      faults.push_back(fmt::format("{}: a touch at its {}, {}, reaches {}", name, spot.name, at(spot.point),
                                   taker ? describe(*taker) : "nothing"));
      break;  // one point of an area tells its fault
    }
    // A touch at each spot went where the player sees it; still, most of the area may be another's.
    if (faults.size() == before) {
      if (!drawing) drawing.emplace();
      if (const auto over = coverOf(target, all, dispatcher, *drawing); over && !coversByDesign(name, *over)) {
        faults.push_back(
            fmt::format("{}: more than half of it lies under {}, which takes the touches there", name, *over));
      }
    }
    if (target.shown == target.drawn) continue;
    // What a clip hides of it is not there for the finger.
    for (const Spot& spot : spotsOf(target.drawn)) {
      if (target.shown.contains(spot.point) || !engine::director().visibleRect().contains(spot.point)) continue;
      if (presses(dispatcher.reachAt(spot.point), *target.area)) {
        faults.push_back(fmt::format("{}: a touch at its {}, {}, outside the clip that hides it there, reaches it",
                                     name, spot.name, at(spot.point)));
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> faultsInMotion(Node& root) {
  std::vector<std::string> faults;
  const std::vector<Seen> targets = seenUnder(root);
  if (targets.empty()) return faults;
  // Every area that a touch may press, wherever it is drawn now; read once a touch presses another than its own.
  std::optional<std::vector<Seen>> all;
  for (const Seen& target : targets) {
    const Point centre = target.shown.centre();
    const auto claims = engine::touchDispatcher().reachAt(centre);
    const engine::Object* pressed = firstPart(claims);
    if (!pressed || pressed == target.area) continue;
    const auto drawnThere = [&](const Seen& each) {
      return each.area == pressed && (each.shown.contains(centre) || each.reach.contains(centre));
    };
    if (!all) all = seenUnder(*engine::director().runningScene());
    if (std::ranges::any_of(*all, drawnThere)) continue;
    const auto claim = std::ranges::find_if(claims, [&](const auto& each) { return each.part == pressed; });
    faults.push_back(fmt::format("{}: a touch at its centre, {}, reaches {}, which is not drawn there",
                                 nameOfArea(*target.screen, *target.area), at(centre), describe(*claim)));
  }
  return faults;
}

}  // namespace touchReach
