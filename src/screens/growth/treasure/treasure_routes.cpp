/*
 * Registers TreasureLayer under its layer id, with its layout and one sample answer.
 */
#include "screens/growth/treasure/treasure_routes.h"

#include "screens/growth/treasure/treasure_layer.h"
#include "ui/router/route_table.h"

void addTreasureRoutes(RouteTable& routes) {
  routes.add<TreasureLayer>(LayerId::Treasure).layout("treasure.map").sample({.answers = {{"lot.getinfo"}}});
}
