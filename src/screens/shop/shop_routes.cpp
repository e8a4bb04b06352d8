#include "screens/shop/shop_routes.h"

#include "screens/shop/help/help_layer.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "ui/router/route_table.h"

namespace {

/// In front of whatever the screen below has raised, such as a chosen tab.
constexpr int helpZ = 100;

}  // namespace

void addShopRoutes(RouteTable& routes) {
  routes
      .add(
          LayerId::Help,
          [](const RouteArgument& type) { return HelpLayer::layerWithHelpType(static_cast<HelpType>(type.integer())); })
      .atZ(helpZ);
  routes.add(LayerId::Helper, [](const RouteArgument& opener) { return createScreen<HelperLayer>(opener.screen()); });
  routes.add<ContentLayer>(LayerId::Content);
}
