#include "screens/shop/shop_routes.h"

#include "screens/shop/help/help_layer.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "ui/router/route_table.h"

void addShopRoutes(RouteTable& routes) {
  routes.add(LayerId::Help, [](const RouteArgument& type) {
    return HelpLayer::layerWithHelpType(static_cast<HelpType>(type.integer()));
  });
  routes.add(LayerId::Helper, [](const RouteArgument& opener) { return createScreen<HelperLayer>(opener.screen()); });
  routes.add<ContentLayer>(LayerId::Content);
}
