#include "game/routes.h"

#include "app/comnet_server_layer.h"
#include "battle/battle_routes.h"
#include "startup/startup_routes.h"

void addAllRoutes(RouteTable& table) {
  // One line a feature, in alphabetical order.
  addBattleRoutes(table);
  addConnectionRoutes(table);
  addStartupRoutes(table);
}
