/*
 * Registers the bag and its two dialogs in the route table, each with its layout file, the bag
 * also with what to load ahead and the dialogs with sample answers and a sample position.
 */
#include "screens/home/bag/bag_routes.h"

#include "screens/home/bag/amulet_refine_layer.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/bag/glyph_compose_layer.h"
#include "screens/home/items/item_grid.h"
#include "screens/home/items/worn_slots.h"
#include "ui/router/route_table.h"
#include "widgets/set_switch.h"

void addBagRoutes(RouteTable& routes) {
  routes.add<BagLayer>(LayerId::Bag)
      .layout([](const RouteSwitches& switches) { return switches.archOpen ? "bag - 2.map" : "bag.map"; })
      .readsAhead([](PreloadList& list) {
        BagLayer::preload(list);
        WornSlots::preload(list);
        // The active set is looked up inside the lambda, so it is the one in force when the
        // preloading runs, not at registration.
        ItemGrid::preloadFirstPage(list, SetSwitch::activeSet());
      });
  routes.add<AmuletRefineLayer>(LayerId::AmuletRefine)
      .layout("bag-tomb-1.map")
      .sample({.answers = {{"amu.upgradeinfo"}, {"amu.getbag", R"({"list": [{"@": "amulet", "lv": 10}]})"}},
               .argument = [] { return 0; }});
  routes.add<GlyphComposeLayer>(LayerId::GlyphCompose)
      .layout("bag-tomb-2.map")
      .sample({.answers = {{"amu.getbag1"}}, .argument = [] { return 0; }});
}
