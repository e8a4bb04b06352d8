#include "screens/competition/tour/tour_routes.h"

#include <vector>

#include "client/client.h"
#include "core/sounds.h"
#include "screens/competition/tour/tour_bet_layer.h"
#include "screens/competition/tour/tour_enter_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_main_layer.h"
#include "screens/competition/tour/tour_race_layer.h"
#include "screens/competition/tour/tour_rules.h"
#include "screens/competition/tour/tour_scene.h"
#include "screens/competition/tour/tour_server_main_layer.h"
#include "screens/competition/tour/tour_server_race_layer.h"
#include "screens/competition/tour/tour_server_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float musicVolume = 0.5f;

/// The music starts on the way in, and goes on through a replay and back.
auto tourScene(int type) {
  return [type](SceneId origin) {
    if (origin != SceneId::Battle) Utility::playSoundBg("tour.mp3", musicVolume, true);
    return TourScene::scene(type);
  };
}

}  // namespace

void addTourRoutes(RouteTable& routes) {
  const auto preload = [](PreloadList& list, SceneId, const RouteArgument&) { TourScene::preload(list); };
  routes.add(SceneId::Tour, tourScene(personalTour)).layout("world_bg1.map").preloads(preload);
  // Nothing opens this one.
  routes.add(SceneId::TourEnter, tourScene(1)).preloads(preload);
  // Each of these panels is met only on its scene, which opens it.
  routes.add<TourMainLayer>(LayerId::TourMain)
      .layout("world_race.map")
      .sample({.answers = {{"tour.getinfo"}}, .shownBy = SceneId::Tour});
  routes.add<TourEnterLayer>(LayerId::TourEnter).layout("world_enter1.map").sample({.answers = {{"teamtour.getinfo"}}});
  routes.add<TourSignInfoLayer>(LayerId::TourSignInfo)
      .layout([](const RouteSwitches&) {
        return std::string(client().tour.tourType == teamTour ? "world-info1.map" : "world-info.map");
      })
      .sample({.prepare = [] { chooseTour(teamTour); }});
  routes.add<TourBetLayer>(LayerId::TourBet)
      .layout("world-ya.map")
      .readsAhead(TourBetLayer::preload)
      .onceAttached([](UILayer& bet) {
        // In the middle of the bracket, which it covers; both hang from their upper left corners.
        if (const Node* bracket = bet.father()) {
          bet.setPosition((bracket->width() - bet.width()) / 2, -(bracket->height() - bet.height()) / 2);
        }
      })
      .sample({.argument = [] {
        return RaceBetData{.stage = 4, .index = 1, .id1 = 3010, .id2 = 3011, .name1 = "Kestrel", .name2 = "Brynn"};
      }});
  routes.add<TourMyBetLayer>(LayerId::TourMyBet)
      .layout("world_mybet_bg.map")
      .readsAhead(TourMyBetLayer::preload)
      .sample({.answers = {{"tour.getmybet"}}});
  routes.add<TourMyRaceLayer>(LayerId::TourMyRace)
      .layout("world_myrace_bg.map")
      .readsAhead(TourMyRaceLayer::preload)
      .sample({.answers = {{"tour.getmymatch"}}, .argument = [] { return 1; }})
      .sample({.answers = {{"tour.getservermatch"}}, .argument = [] { return 2; }});
  routes.add<TourRaceRule>(LayerId::TourRaceRule).layout("world_mybet_bg.map");

  // Between servers. After a replay the scene opens on the bracket.
  routes.add(SceneId::TourServer, [](SceneId) { return TourServerScene::scene(false); }).layout("tour_server_bg.map");
  routes.add(SceneId::TourServerRace, [](SceneId) { return TourServerScene::scene(true); })
      .layout("tour_server_bg.map");
  // Each of them shows the servers' tournament for 1, and the teams' for 2. The main panel and the race are swept as a
  // player meets them, in the scene that shows them with one of the two, and alone with the other.
  const std::vector<RouteSample::Answer> brackets{{"tour.server"}, {"serteamtour.getinfo"}};
  routes.add<TourServerMainLayer>(LayerId::TourServerMain)
      .layout("tour_server_main.map")
      .readsAhead(TourServerMainLayer::preload)
      .sample({.answers = brackets, .argument = [] { return 1; }, .shownBy = SceneId::TourServer})
      .sample({.answers = brackets, .argument = [] { return 2; }});
  routes.add<TourServerRaceLayer>(LayerId::TourServerRace)
      .layout("tour_server_race.map")
      .readsAhead(TourServerRaceLayer::preload)
      .sample({.answers = brackets, .argument = [] { return 2; }, .shownBy = SceneId::TourServerRace})
      .sample({.answers = brackets, .argument = [] { return 1; }});
  routes.add<TourServerRaceRule>(LayerId::TourServerRaceRule)
      .layout("world_mybet_bg.map")
      .sample({.argument = [] { return 1; }})
      .sample({.argument = [] { return 2; }});
  routes.addLayout(LayoutId::TourServerTeam, [](const RouteSwitches&) { return std::string("tour_server_team.map"); });
  routes.addLayout(LayoutId::TourBetRow, [](const RouteSwitches&) { return "world_mybet_item.map"; });
  routes.addLayout(LayoutId::TourRaceRow, [](const RouteSwitches&) { return "world_myrace_item.map"; });
  routes.addLayout(LayoutId::TourRaceRowWithRewards, [](const RouteSwitches&) { return "world_myrace_item2.map"; });
  routes.addLayout(LayoutId::TourServerTeamMembers, [](const RouteSwitches&) { return "tour_server_team1.map"; });
}
