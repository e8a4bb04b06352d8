#include "screens/adventure/tomb/tomb_routes.h"

#include "client/arch/arch.h"
#include "client/client.h"
#include "core/sounds.h"
#include "screens/adventure/tomb/arch_check_layer.h"
#include "screens/adventure/tomb/arch_main_layer.h"
#include "screens/adventure/tomb/arch_party_layers.h"
#include "screens/adventure/tomb/arch_room_layer.h"
#include "screens/adventure/tomb/arch_room_list_layer.h"
#include "screens/adventure/tomb/arch_shop_layer.h"
#include "ui/action/tab_looks.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float musicVolume = 0.5f;

/// Every scene of the tombs starts their music, also when it is back from a fight.
template <class Screen>
Owned<Scene> tombScene(SceneId) {
  Utility::playSoundBg("tower.mp3", musicVolume, true);
  return Utility::createScene(createScreen<Screen>());
}

}  // namespace

void addTombRoutes(RouteTable& routes) {
  const RouteSample inARoom{.answers = {{"arch.init"}}, .prepare = [] {
                              model().arch.curEnterId = 1;
                              model().arch.curRoomId = 1;
                            }};
  RouteSample onARoom = inARoom;
  onARoom.over = LayerId::ArchRoom;
  routes.add(SceneId::ArchMain, tombScene<ArchMainLayer>)
      .layout("tomb-1.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { ArchMainLayer::preload(list); })
      .fades(fadeSeconds);
  routes.add(SceneId::ArchRoomList, tombScene<ArchRoomListLayer>)
      .layout("tomb-2.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { ArchRoomListLayer::preload(list); })
      .fades(fadeSeconds)
      .sample(inARoom);
  routes.add<ArchRoomListLayer>(LayerId::ArchRoomList).layout("tomb-2.map").sample(inARoom);
  // On a scene of its own a room has no list below it.
  routes.add(SceneId::ArchRoom, tombScene<ArchRoomLayer>)
      .layout("tomb-3.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { ArchRoomLayer::preload(list); })
      .fades(fadeSeconds)
      .sample(inARoom);
  routes.add<ArchRoomLayer>(LayerId::ArchRoom)
      .layout("tomb-3.map")
      .readsAhead([](PreloadList& list) { ArchRoomLayer::preload(list); })
      .sample(inARoom);
  // These three serve a monster room, on which they are opened, and which hears what they ask for: the guard that it
  // shows is the first of the list of enemies.
  routes.add<ArchRescueLayer>(LayerId::ArchRescue).layout("tom-3-2-xunzhao.map").sample(onARoom);
  routes.add<ArchConfigTeamLayer>(LayerId::ArchConfigTeam).layout("tom-3-2-peizhi.map").sample(onARoom);
  routes.add<ArchViewEnemyLayer>(LayerId::ArchViewEnemy).layout("tom-3-2-chakan.map").sample(onARoom);
  routes.add<ArchCheckLayer>(LayerId::ArchCheck).layout("tomb-4.map").sample(inARoom);
  routes.add<ArchShopLayer>(LayerId::ArchShop).layout("tomb_exchange_shop.map").readsAhead([](PreloadList& list) {
    list.addLayout(routeTable().layoutOf(LayoutId::TombExchangeGood));
    list.addLayout(routeTable().layoutOf(LayoutId::ArchShopGood));
    list.addImages({std::string(ActionCallFun::selectedTab), std::string(ActionCallFun::unselectedTab)});
  });
  routes.addLayout(LayoutId::ArchShopGood, [](const RouteSwitches&) { return "tomb_exchange_shop_item.map"; });
}
