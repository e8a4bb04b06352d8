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

  bool operator==(const TapPoint&) const = default;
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
        points.push_back({point, nameOfArea(*screen, *area)});
      }
    }
  }
  return points;
}
