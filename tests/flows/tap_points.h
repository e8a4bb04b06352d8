#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/screen/ui_layer.h"

/// A touch area as a finger finds it, and as a failure names it: "bag.map: btn_sort".
struct TapPoint {
  Point point;
  std::string name;
  /// The area itself, which is gone once its screen has rebuilt it.
  Handle<const TouchRect> area;

  /// The same area of the same screen, still where it was: a rebuilt one is another, though named alike.
  bool isStill(const TapPoint& other) const {
    return point == other.point && name == other.name && area && area == other.area.get();
  }
  /// An area of a screen opened anew that is named and placed as one of an earlier opening.
  bool isLike(const TapPoint& other) const { return point == other.point && name == other.name; }
};

/// The layout and node of an area; for a node that code made and did not name, its class and place.
inline std::string nameOfArea(const UILayer& screen, const TouchRect& area) {
  const std::string layout = screen.layoutName().empty() ? sandbox::classNameOf(screen) : screen.layoutName();
  const auto& vars = screen.nodeVars();
  const auto var = std::ranges::find(vars, area.node(), [](const NodeVar& each) { return each.node.get(); });
  if (var != vars.end()) return fmt::format("{}: {}", layout, var->name);
  const Point centre = area.centre();
  return fmt::format("{}: a {} at {},{}", layout, area.node() ? sandbox::classNameOf(*area.node()) : "removed node",
                     static_cast<int>(centre.x), static_cast<int>(centre.y));
}

/// Every touch area in a tree that is enabled, shown and inside the window, in drawing order.
inline std::vector<TapPoint> tapPointsUnder(Node& root) {
  std::vector<TapPoint> points;
  for (const UILayer* screen : sandbox::allShown<UILayer>(&root)) {
    for (const TouchRect* area : screen->touchAreas()) {
      const Point point = screen->toWorld(area->centre());
      if (area->touchable() && engine::director().visibleRect().contains(point)) {
        points.push_back({point, nameOfArea(*screen, *area), area});
      }
    }
  }
  return points;
}
