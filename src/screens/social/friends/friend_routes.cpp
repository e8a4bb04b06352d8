/*
 * Registers the friend screen with its layout, and its row layout, which ignores the route
 * switches.
 */
#include "screens/social/friends/friend_routes.h"

#include "screens/social/friends/friend_layer.h"
#include "ui/router/route_table.h"

void addFriendRoutes(RouteTable& routes) {
  routes.add<FriendLayer>(LayerId::Friend).layout("friend.map");
  routes.addLayout(LayoutId::FriendRow, [](const RouteSwitches&) { return "friend_item.map"; });
}
