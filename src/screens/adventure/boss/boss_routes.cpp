#include "screens/adventure/boss/boss_routes.h"

#include <string>

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "screens/adventure/boss/atlas_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_new_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/router/route_table.h"

namespace {

/// The rooms' rows and the chat strip come with the list, and the boss's badge with a room.
void readRoomsAhead(PreloadList& list) {
  list.addLayout(BossRoomLayer::roomRowLayout);
  list.addImages({std::string(BossRoomLayer::badgePlate), std::string(BossRoomLayer::chapterDigits)});
  preloadChatStrip(list);
}

/// A room of the server lists its members, and the mercenaries hired into it, in rows of their own.
void readServerRoomsAhead(PreloadList& list) {
  readRoomsAhead(list);
  list.addLayout(routeTable().layoutOf(LayoutId::BossRoomMemberRow));
  list.addLayout(routeTable().layoutOf(LayoutId::ServerBossMercenaryRow));
}

}  // namespace

void addBossRoutes(RouteTable& routes) {
  // A party of this server, whose owner the player is not.
  routes.add<AtlasBossLayer>(LayerId::AtlasBoss)
      .layout("atlas-boss.map")
      .readsAhead(readRoomsAhead)
      .sample({.answers = {{"room.subscribe"}}, .prepare = [] { model().atlas.currentAtlasId = 1; }});

  // While "mer" is on, the owner of a party may hire mercenaries into it.
  routes
      .add(LayerId::AtlasServerBoss,
           [](const RouteArgument& argument, Node* father) {
             return routeTable().switches().newMercenaries
                        ? RouteTable::build<AtlasServerBossNewLayer>(argument, father)
                        : RouteTable::build<AtlasServerBossLayer>(argument, father);
           })
      .layout([](const RouteSwitches& switches) {
        return std::string(switches.newMercenaries ? "atlas-boss-new.map" : "atlas-boss.map");
      })
      .readsAhead(readServerRoomsAhead)
      .sample({.answers = {{"sr.subscribe"},
                           {"sr.join", R"({"rid": 21, "level": 20, "users": [{"id": 3001, "name": "Brynja", "icon": 6},
                                          {"id": 3003, "name": "Dagny", "icon": 16}]})"}},
               .prepare = [] { model().atlas.currentAtlasId = 4; }});
  routes.addLayout(LayoutId::ServerBossMercenaryRow,
                   [](const RouteSwitches&) { return "atlas_boss_teammercenarylayer.map"; });
  routes.addLayout(LayoutId::BossRoomMemberRow, [](const RouteSwitches&) { return "atlas_boss_teammemberlayer.map"; });
}
