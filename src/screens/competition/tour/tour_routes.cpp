#include "screens/competition/tour/tour_routes.h"

#include "core/sounds.h"
#include "screens/competition/tour/tour_bet_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_main_layer.h"
#include "screens/competition/tour/tour_race_layer.h"
#include "screens/competition/tour/tour_rules.h"
#include "screens/competition/tour/tour_scene.h"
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
  routes.add(SceneId::Tour, tourScene(personalTour)).layout("world-vs.map");
  // Nothing opens this one.
  routes.add(SceneId::TourEnter, tourScene(1));
  routes.add<TourMainLayer>(LayerId::TourMain).layout("world-vs-main.map").sample({.answers = {{"tour.getinfo"}}});
  routes.add<TourMyBetLayer>(LayerId::TourMyBet).layout("world_mybet_bg.map").sample({.answers = {{"tour.getmybet"}}});
  routes.add<TourMyRaceLayer>(LayerId::TourMyRace)
      .layout("world_myrace_bg.map")
      .sample({.answers = {{"tour.getmymatch"}}, .argument = [] { return 1; }});
  routes.add<TourRaceRule>(LayerId::TourRaceRule).layout("world_mybet_bg.map");
}
