/*
 * Registers the tournament's main scene, the four pop-ups that open over it and the layout of a
 * buff row. Each route ties an id to a class and a map file, and most also name what to read
 * before the screen shows. The rule pop-up names nothing to read ahead.
 */
#include "screens/adventure/chaltour/chaltour_routes.h"

#include "screens/adventure/chaltour/chaltour_box_layer.h"
#include "screens/adventure/chaltour/chaltour_buff_layer.h"
#include "screens/adventure/chaltour/chaltour_layer.h"
#include "screens/adventure/chaltour/chaltour_popup.h"
#include "ui/router/route_table.h"

void addChaltourRoutes(RouteTable& routes) {
  routes.add<ChalTourLayer>(SceneId::ChalTour)
      .layout("fight16.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { ChalTourLayer::preload(list); });
  // The tournament opens them on itself.
  routes.add<ChalTourBoxLayer>(LayerId::ChalTourBox).layout("fight16_box.map").readsAhead([](PreloadList& list) {
    list.addActionFile(ChalTourBoxLayer::readyGlow);
  });
  routes.add<ChalTourBuffLayer>(LayerId::ChalTourBuff)
      .layout("fight16_buff.map")
      .readsAhead(ChalTourBuffLayer::preload);
  routes.add<ChalTourRankLayer>(LayerId::ChalTourRank)
      .layout("fight16_rank.map")
      .readsAhead(ChalTourRankLayer::preload);
  routes.add<ChalTourRuleLayer>(LayerId::ChalTourRule).layout("world_mybet_bg.map");
  // The row's layout does not depend on the switches, so the argument goes unnamed.
  routes.addLayout(LayoutId::ChalTourBuffRow, [](const RouteSwitches&) { return "fight16_buff_item.map"; });
}
