/*
 * Registers the coat's attribute screen and its skill list, each with a layout file and a preload
 * function.
 */
#include "screens/growth/coat/coat_routes.h"

#include "client/bag/bag.h"
#include "client/client.h"
#include "screens/growth/coat/coat_evo_attr_layer.h"
#include "ui/router/route_table.h"

namespace {

/// The evolved coat that the veteran keeps in the second set.
constexpr int evolvedCoat = -20;

}  // namespace

void addCoatRoutes(RouteTable& routes) {
  // The sample argument is a lambda, so the bag is read when it is called and not at registration.
  routes.add<CoatEvoAttrLayer>(LayerId::CoatEvoAttr)
      .layout("coatevo_attr.map")
      .readsAhead(CoatEvoAttrLayer::preload)
      .sample({.argument = [] { return client().bag.getItemByPos(evolvedCoat); }});
  routes.add<CoatEvoAllSkillContent>(LayerId::CoatEvoAllSkillContent)
      .layout("world_mybet_bg.map")
      .readsAhead(CoatEvoAllSkillContent::preload);
}
