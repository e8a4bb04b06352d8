#include "startup/startup_routes.h"

#include "startup/menu/main_menu_layer.h"
#include "startup/menu/server_list_layer.h"
#include "startup/sign_in/main_login_ko_layer.h"
#include "startup/sign_in/main_login_layer.h"
#include "ui/router/route_table.h"

namespace {

Owned<Scene> menuWithRoleList(SceneId) {
  Owned<Scene> scene = MainMenuLayer::scene();
  if (scene) scene->addChild(ServerListLayer::layerWithType(ServerListType::ServersAndRoles));
  return scene;
}

void addSignInRoutes(RouteTable& routes) {
  routes.add<MainLoginLayer>(SceneId::MainLogin);
  routes.add<MainLoginKOLayer>(SceneId::MainLoginKO);
}

void addMenuRoutes(RouteTable& routes) {
  routes.add(SceneId::MainMenu, [](SceneId) { return MainMenuLayer::scene(); });
  routes.add(SceneId::RoleList, menuWithRoleList);
  routes.add(LayerId::ServerList,
             [](const RouteArgument&) { return ServerListLayer::layerWithType(ServerListType::Servers); });
  routes.add(LayerId::RoleList,
             [](const RouteArgument&) { return ServerListLayer::layerWithType(ServerListType::ServersAndRoles); });
}

}  // namespace

void addStartupRoutes(RouteTable& routes) {
  addSignInRoutes(routes);
  addMenuRoutes(routes);
}
