#include "game/routes.h"

#include "app/comnet_server_layer.h"
#include "startup/startup_routes.h"

void addAllRoutes(RouteTable& table) {
  // One line a feature, in alphabetical order.
  addConnectionRoutes(table);
  addStartupRoutes(table);
}
