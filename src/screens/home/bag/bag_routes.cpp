#include "screens/home/bag/bag_routes.h"

#include "screens/home/bag/amulet_refine_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/bag/glyph_compose_layer.h"
#include "ui/router/route_table.h"

void addBagRoutes(RouteTable& routes) {
  routes.add(LayerId::Bag, [](const RouteArgument& father) { return createScreen<BagLayer>(father.screen()); });
  routes.add(LayerId::AmuletRefine,
             [](const RouteArgument& position) { return createScreen<AmuletRefineLayer>(position.integer()); });
  routes.add(LayerId::GlyphCompose,
             [](const RouteArgument& position) { return createScreen<GlyphComposeLayer>(position.integer()); });
}
