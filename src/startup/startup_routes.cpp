/*
 * Fills the route table with the screens of the startup phase: opening, sign-in, main menu, server
 * and role lists, account forms and login reward. Each entry ties an id to a way of building the
 * screen, a layout file and, where needed, the pictures to read beforehand. The screens look their
 * layouts up by these same ids, so an id used by a screen has to be registered here with the
 * layout that holds the nodes it asks for.
 */
#include "startup/startup_routes.h"

#include <fmt/format.h>

#include "screens/home/hub/hub_routes.h"
#include "startup/account/account_forms.h"
#include "startup/account/account_set_layer.h"
#include "startup/account/agreement_layers.h"
#include "startup/account/login_layers.h"
#include "startup/cg_layer.h"
#include "startup/login_reward_layer.h"
#include "startup/menu/main_menu_layer.h"
#include "startup/menu/server_list_layer.h"
#include "startup/sign_in/main_login_ko_layer.h"
#include "startup/sign_in/main_login_layer.h"
#include "startup/sign_in/relogin_layer.h"
#include "ui/figure/preload.h"
#include "ui/router/route_table.h"

namespace {

// Builds the menu scene and lays the list over it as a child, with no father node passed. If the
// list cannot be built, the menu is still returned on its own.
Owned<Scene> menuWithRoleList(SceneId) {
  Owned<Scene> scene = MainMenuLayer::scene();
  Owned<UILayer> list = RouteTable::build<ServerListLayer>(ServerListType::ServersAndRoles, nullptr);
  if (scene && list) scene->addChild(std::move(list));
  return scene;
}

/// The menu opens the list as one or the other, and hands over nothing.
PopupRoute::Build serverList(ServerListType type) {
  // The type is captured by value, because the builder is called after this function has returned.
  return [type](const RouteArgument&, Node* father) { return RouteTable::build<ServerListLayer>(type, father); };
}

/// The figures that a script makes do not load their own sheets.
void preloadOpening(PreloadList& list, SceneId, const RouteArgument&) {
  constexpr int shots = 7;
  // These sheets are loaded directly, from opening-1.act to opening-7.act, rather than being put
  // on the preload list.
  for (int shot = 1; shot <= shots; ++shot) Utility::loadActRes(fmt::format("opening-{}.act", shot));
  CGLayer::preload(list);
}

void addSignInRoutes(RouteTable& routes) {
  routes.add<CGLayer>(SceneId::Opening).layout("cg.map").preloads(preloadOpening);
  routes.add<ReloginLayer>(SceneId::Relogin).layout("general_login.map");
  // Both sign-in scenes march the same parade, so they share one preload step.
  const auto parade = [](PreloadList& list, SceneId, const RouteArgument&) { SignInScreen::preload(list); };
  routes.add<MainLoginLayer>(SceneId::MainLogin).layout("login-1.map").preloads(parade);
  routes.add<MainLoginKOLayer>(SceneId::MainLoginKO).layout("login_ko.map").preloads(parade);
}

void addMenuRoutes(RouteTable& routes) {
  // The menu makes its own scene, so it is registered with a function instead of by class.
  routes.add(SceneId::MainMenu, [](SceneId) { return MainMenuLayer::scene(); })
      .layout("mainmenu.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        preloadCommonSheets(list);
        MainMenuLayer::preload(list);
      });
  // The menu with the list of roles over it.
  routes.add(SceneId::RoleList, menuWithRoleList)
      .layout("home.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        preloadHomeSheets(list);
        // This scene builds two screens besides its own layout, so the layouts and pictures of
        // both the menu and the list are added here. A picture added to either screen's own
        // preload is then covered here too.
        list.addLayout(routeTable().layoutOf(SceneId::MainMenu));
        MainMenuLayer::preload(list);
        list.addLayout(routeTable().layoutOf(LayerId::RoleList));
        ServerListLayer::preload(list);
      });
  // The two list ids build the same class. The type handed to it and the layout have to match, as
  // the roles part is there in one of them only.
  routes.add(LayerId::ServerList, serverList(ServerListType::Servers))
      .layout("server_list.map")
      .readsAhead(ServerListLayer::preload);
  routes.add(LayerId::RoleList, serverList(ServerListType::ServersAndRoles))
      .layout("server_account_list.map")
      .readsAhead(ServerListLayer::preload);
  // Rows have a layout but no screen class, so they are registered by layout id. The function
  // ignores the switches and gives the same file each time.
  routes.addLayout(LayoutId::RoleRow, [](const RouteSwitches&) { return "one_account.map"; });
  routes.addLayout(LayoutId::RoleDelete, [](const RouteSwitches&) { return "account_del.map"; });
  routes.addLayout(LayoutId::ServerRow, [](const RouteSwitches&) { return "one_server.map"; });
}

void addAccountRoutes(RouteTable& routes) {
  routes.add<LoginLayer>(LayerId::Login).layout("account_login.map");
  routes.add<AccountLoginAndRegister>(LayerId::AccountLoginAndRegister).layout("accout_login_register.map");
  // Binding uses the same layout file as the login above, so a change to that file's nodes affects
  // both classes.
  routes.add<BindAccount>(LayerId::BindAccount).layout("account_login.map");
  routes.add<AccountRegister>(LayerId::AccountRegister).layout("account_register.map");
  routes.add<RegisterProtocolKOLayer>(LayerId::RegisterProtocolKO).layout("register_protocol_ko.map");
  routes.add<UserAgreemenLayer>(LayerId::UserAgreement).layout("user_agreemen.map");
  routes.add<ChangePawLayer>(LayerId::ChangePassword).layout("accout_change_password.map");
  routes.add<ForgetPasswordLayer>(LayerId::ForgetPassword).layout("accout_forget_password.map");
  routes.add<LinkMailLayer>(LayerId::LinkMail).layout("account_link_mail.map");
  routes.add<AccountSetLayer>(LayerId::AccountSet).layout("account_set.map");
}

}  // namespace

void addStartupRoutes(RouteTable& routes) {
  addSignInRoutes(routes);
  addMenuRoutes(routes);
  addAccountRoutes(routes);
  routes.add<LoginRewardLayer>(LayerId::LoginReward).layout("login_reward.map").readsAhead(LoginRewardLayer::preload);
}
