#include "screens/social/league/league_routes.h"

#include "screens/social/league/league_layer.h"
#include "ui/router/route_table.h"

void addLeagueRoutes(RouteTable& routes) {
  const auto mainLayout = [](const RouteSwitches& switches) {
    return switches.newLeague ? "league_main -new.map" : "league_main.map";
  };
  const RouteSample onMembers{.answers = {{"lea.getinfo"}}, .argument = [] { return LeagueTab::Members; }};
  routes.add<LeagueLayer>(LayerId::League).layout(mainLayout).sample(onMembers);
  routes.add<LeagueLayer>(SceneId::League).layout(mainLayout).sample(onMembers);
}
