/*
 * Registers the shared dialogs, each with its screen class and layout, and then some layouts that
 * are registered without a class here.
 */
#include "widgets/dialogs/dialog_routes.h"

#include "ui/router/route_table.h"
#include "widgets/dialogs/change_role_name_layer.h"
#include "widgets/dialogs/register_alter_layer.h"
#include "widgets/dialogs/rule_layer.h"

void addDialogRoutes(RouteTable& routes) {
  routes.add<ChangeRoleNameLayer>(LayerId::ChangeRoleName).layout("change_name.map");
  // The sample supplies the rules text that an opener would otherwise hand over.
  routes.add<RuleLayer>(LayerId::Rule).layout("world_mybet_bg.map").sample({.argument = [] { return "No biting."; }});
  // The sample 0 keeps the layout's own text, as `RegisterAlterLayer` replaces it only for other
  // numbers.
  routes.add<RegisterAlterLayer>(LayerId::RegisterAlter).layout("register_alert.map").sample({.argument = [] {
    return 0;
  }});
  // These functions ignore the switches, so the layout is the same whatever they are set to.
  routes.addLayout(LayoutId::GoldBar, [](const RouteSwitches&) { return "gold_ui.map"; });
  routes.addLayout(LayoutId::HeadBar, [](const RouteSwitches&) { return "role_head.map"; });
  routes.addLayout(LayoutId::TombExchangeGood, [](const RouteSwitches&) { return "tomb_exchange_item.map"; });
  routes.addLayout(LayoutId::ExchangeGood, [](const RouteSwitches&) { return "exchange_item.map"; });
  routes.addLayout(LayoutId::VipOffer, [](const RouteSwitches&) { return "activity_vip2.map"; });
}
