#include "screens/adventure/risk/risk_routes.h"

#include "screens/adventure/risk/risk_boost_queue_layer.h"
#include "screens/adventure/risk/risk_detail_layer.h"
#include "screens/adventure/risk/risk_layer.h"
#include "screens/adventure/risk/risk_rob_layer.h"
#include "ui/router/route_table.h"

void addRiskRoutes(RouteTable& routes) {
  constexpr float fadeSeconds = 0.5f;
  routes.add<RiskLayer>(SceneId::Risk)
      .layout("risk.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        // The rides' skeleton is parsed in a frame after the loading scene's first, which starts its animation.
        list.addStep([&list] {
          RiskLayer::preload(list);
          return true;
        });
      })
      .fades(fadeSeconds);
  // These three are opened on the risk screen.
  routes.add<RiskDetailLayer>(LayerId::RiskDetail)
      .layout("risk_detail.map")
      .readsAhead([](PreloadList& list) {
        list.addImages({std::string(RiskDetailLayer::chosenRide), std::string(RiskDetailLayer::otherRide)});
      })
      .sample({.answers = {{"risk.enter"}}});
  routes.add<RiskRobLayer>(LayerId::RiskRob).layout("risk_rob.map").sample({.answers = {{"risk.chkuser"}}});
  routes.add<RiskBoostQueueLayer>(LayerId::RiskBoostQueue)
      .layout("risk_queue.map")
      .readsAhead(RiskBoostQueueLayer::preload);
}
