/*
 * Registers the transformation scene with its layout and preload; the scene id and argument are
 * not used.
 */
#include "screens/growth/henshin/henshin_routes.h"

#include "screens/growth/henshin/henshin_bubble_layer.h"
#include "ui/router/route_table.h"

void addHenshinRoutes(RouteTable& routes) {
  routes.add<HenshinBubbleLayer>(SceneId::Henshin)
      .layout("paopao.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { HenshinBubbleLayer::preload(list); });
}
