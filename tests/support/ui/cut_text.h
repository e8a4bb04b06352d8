#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/ui_layer.h"

/// Letters drawn smaller than this many points are too small to read on a phone; the captions of item icons, the
/// smallest print of the game, are this size.
constexpr float smallestReadablePoints = 12;

/// A label that a player cannot read whole, as a failure names it: the layout and node, the text, and why.
struct CutText {
  std::string where;
  std::string text;
  std::string why;

  bool operator==(const CutText&) const = default;
  std::string describe() const { return fmt::format("{} \"{}\" {}", where, text, why); }
};

inline const UILayer* screenAbove(const engine::Node& node) {
  for (const engine::Node* above = node.parent(); above; above = above->parent()) {
    if (const auto* screen = dynamic_cast<const UILayer*>(above)) return screen;
  }
  return nullptr;
}

inline std::string layoutOf(const UILayer& screen) {
  return screen.layoutName().empty() ? sandbox::classNameOf(screen) : screen.layoutName();
}

/// "bag.map: lbl_name", by the screen that names the label; a label that its screen does not name is told by the
/// nearest named node above it, "bag.map: lbl_desc > a label", or else by the screens that hold it and where it is,
/// "InfoPopup > ListContent: a label at 500,211".
inline std::string nameOfLabel(const engine::Label& label) {
  for (const engine::Node* step = &label; step; step = step->parent()) {
    const UILayer* screen = screenAbove(*step);
    if (!screen) break;
    const auto& vars = screen->nodeVars();
    const auto var = std::ranges::find(vars, step, [](const NodeVar& each) { return each.node.get(); });
    if (var != vars.end())
      return fmt::format("{}: {}{}", layoutOf(*screen), var->name, step == &label ? "" : " > a label");
  }
  std::string screens;
  for (const UILayer* screen = screenAbove(label); screen; screen = screenAbove(*screen)) {
    screens = screens.empty() ? layoutOf(*screen) : layoutOf(*screen) + " > " + screens;
  }
  const Point corner = label.toWorld({});
  return fmt::format("{}: a label at {},{}", screens.empty() ? "the scene" : screens, std::lround(corner.x),
                     std::lround(corner.y));
}

/// What shows a label only within its rectangle: the window, or a clip above the label.
struct Bound {
  Rect box;
  std::string name;
  /// A list's rows scroll past its ends, and so may stand part-way out of it there; a marquee passes both sides.
  bool scrollsSideways = false;
  bool scrollsUpAndDown = false;
};

/// The part of a rectangle of the world that lies outside a bound, as "12 points past its left edge"; empty where it
/// stays inside, or leaves only where the bound scrolls.
inline std::string overhang(const Rect& inner, const Bound& bound) {
  const Rect& outer = bound.box;
  const std::tuple<float, const char*, bool> sides[] = {{outer.minX() - inner.minX(), "left", bound.scrollsSideways},
                                                        {inner.maxX() - outer.maxX(), "right", bound.scrollsSideways},
                                                        {outer.minY() - inner.minY(), "lower", bound.scrollsUpAndDown},
                                                        {inner.maxY() - outer.maxY(), "upper", bound.scrollsUpAndDown}};
  for (const auto& [past, side, scrolls] : sides) {
    if (past >= 1 && !scrolls) return fmt::format("{} points past its {} edge", std::lround(past), side);
  }
  return {};
}

/// Every shown label under the root that its box cuts, that is drawn too small to read, or that reaches past the window
/// or past a clip above it. A label that cannot be seen at all is not cut: one wholly outside the window or its clip,
/// such as a row scrolled out of its list or a panel slid off the screen, and one that a scale of nearly 0 hides.
inline std::vector<CutText> cutTextUnder(engine::Node& root) {
  std::vector<CutText> found;
  for (const engine::Label* label : sandbox::allShown<engine::Label>(&root)) {
    const std::string& text = label->shownText();
    if (label->opacity() == 0 || std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n'; })) continue;
    const engine::Affine world = label->nodeToWorld();
    const float points = label->style().fontSize * std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    if (points < 1) continue;

    // From the innermost clip out to the window. A label that moves of itself inside a clip, or with a panel of its
    // own that moves there, is a marquee, which slides through that clip on purpose; so is one outside any clip that
    // moves through the window's edge, as a banner slides in from above and out again.
    std::vector<Bound> bounds;
    bool moves = label->actionCount() > 0;
    for (const engine::Node* above = label->parent(); above; above = above->parent()) {
      const auto* clip = dynamic_cast<const ClipLayer*>(above);
      if (!dynamic_cast<const engine::ClipNode*>(above) && !(clip && clip->isClipBound())) {
        moves = moves || (bounds.empty() && above->actionCount() > 0);
        continue;
      }
      const auto* list = dynamic_cast<const ScrollList*>(above);
      const bool marquee = bounds.empty() && moves;
      bounds.push_back({above->worldBox(), "the clip of a " + sandbox::classNameOf(*above),
                        marquee || (list && list->horizontal()), marquee || (list && !list->horizontal())});
    }
    const bool slidesThroughWindow = bounds.empty() && moves;
    bounds.push_back({engine::director().visibleRect(), "the window", slidesThroughWindow, slidesThroughWindow});
    Rect seen = world.apply(label->textArea());
    std::vector<std::string> past;
    for (const Bound& bound : bounds) {
      if (std::string beyond = overhang(seen, bound); !beyond.empty()) past.push_back(beyond + " of " + bound.name);
      seen = seen.intersection(bound.box);
      if (seen.empty()) break;
    }
    if (seen.empty()) continue;

    const auto report = [&](std::string why) { found.push_back({nameOfLabel(*label), text, std::move(why)}); };
    if (points < smallestReadablePoints - 0.5f) report(fmt::format("is drawn at {:.1f} points", points));
    if (label->textIsCut()) {
      report(fmt::format("is cut by its box of {}x{}", std::lround(label->width()), std::lround(label->height())));
    }
    for (const std::string& beyond : past) report("reaches " + beyond);
  }
  return found;
}
