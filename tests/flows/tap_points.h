#pragma once

#include <vector>

#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/screen/ui_layer.h"

/// The middle of every touch area in a tree that is enabled, shown and inside the window, in drawing order.
inline std::vector<Point> tapPointsUnder(Node& root) {
  std::vector<Point> points;
  for (const UILayer* screen : sandbox::allShown<UILayer>(&root)) {
    for (const TouchRect* area : screen->touchAreas()) {
      const Point point = screen->toWorld(area->centre());
      if (area->touchable() && engine::director().visibleRect().contains(point)) points.push_back(point);
    }
  }
  return points;
}
