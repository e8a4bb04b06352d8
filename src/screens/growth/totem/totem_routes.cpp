/*
 * Registers the totem's two screens with their map files and read-ahead lists, and adds a layout
 * without a layer class for one row of the wizard list.
 */
#include "screens/growth/totem/totem_routes.h"

#include "screens/growth/totem/totem_layer.h"
#include "screens/growth/totem/totem_skill_layer.h"
#include "ui/router/route_table.h"

void addTotemRoutes(RouteTable& routes) {
  routes.add<TotemLayer>(LayerId::Totem).layout("wushi_zhuye.map").readsAhead(TotemLayer::preload);
  routes.add<TotemSkillLayer>(LayerId::TotemSkill).layout("wushi_shengji0.map").readsAhead(TotemSkillLayer::preload);
  routes.addLayout(LayoutId::TotemWizardRow, [](const RouteSwitches&) { return "wushi_zhuye_item.map"; });
}
