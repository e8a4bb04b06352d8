/*
 * Registers the manor's screens with the router, pairing each id with the class that is built for
 * it and the map file that lays it out. The two lists share one row layout, which they name ahead
 * so that it is read along with their own.
 */
#include "screens/social/manor/manor_routes.h"

#include "screens/social/manor/manor_layer.h"
#include "screens/social/manor/manor_lists.h"
#include "ui/router/route_table.h"

void addManorRoutes(RouteTable& routes) {
  routes.add<ManorLayer>(LayerId::Manor).layout("manor.map");
  // A fight for a manor comes back to the map.
  routes.add<ManorLayer>(SceneId::Manor)
      .layout("manor.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { ManorLayer::preload(list); });
  routes.add<ManorAllLayer>(LayerId::ManorAll).layout("manor_all.map").readsAhead({LayoutId::ManorRow});
  routes.add<ManorLeagueLayer>(LayerId::ManorLeague).layout("manor_league.map").readsAhead({LayoutId::ManorRow});
  routes.add<ManorUserListLayer>(LayerId::ManorUserList)
      .layout("manor_userlist.map")
      .sample({.answers = {{"manor.getinfo"}}});
  // The row has no screen class, so only its layout is registered; the switches do not change the
  // answer.
  routes.addLayout(LayoutId::ManorRow, [](const RouteSwitches&) { return "manor_one.map"; });
}
