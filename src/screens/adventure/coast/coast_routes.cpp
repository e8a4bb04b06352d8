/*
 * Registers the coast's screens: the map, the factory, the shop and the pop-ups opened from them,
 * along with the layouts of their rows and cells. Two scenes are built by functions instead of by
 * type, because they bring up a screen with a pop-up already over it. Routes also list what to
 * read ahead, and some carry sample answers and arguments for screens that need data to show.
 * Layout ids are looked up when a preload runs, not while the routes are being added.
 */
#include "screens/adventure/coast/coast_routes.h"

#include "screens/adventure/coast/def_coast_factory_layers.h"
#include "screens/adventure/coast/def_coast_layer.h"
#include "screens/adventure/coast/def_coast_mecha_layers.h"
#include "screens/adventure/coast/def_coast_report_layers.h"
#include "screens/adventure/coast/def_coast_team_layers.h"
#include "ui/router/route_table.h"

void addCoastRoutes(RouteTable& routes) {
  constexpr std::string_view map = "haian.map";
  routes.add<DefCoastLayer>(LayerId::DefCoast).layout(map).readsAhead(DefCoastLayer::preload);
  // The scene is the map with the report over it, so it uses the map's layout and reads the needs
  // of both.
  routes.add(SceneId::DefCoastBatReport, [](SceneId) { return DefCoastLayer::sceneWithBatrep(); })
      .layout(map)
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        DefCoastLayer::preload(list);
        // Takes the steps from the report's own route, so a change to that route reaches this
        // scene too.
        preloadPopupSteps(list, LayerId::DefCoastBatReport);
      });
  // The map opens these over itself.
  routes.add<DefCoastLeaInfoLayer>(LayerId::DefCoastLeaInfo).layout("tiaozhanxinxi.map");
  routes.add<DefCoastBatReportLayer>(LayerId::DefCoastBatReport).layout("zhankuang.map");
  routes.add<DefCoastGetRewardLayer>(LayerId::DefCoastGetReward).layout("canyujiangli.map");
  // The two panels share one layout.
  constexpr std::string_view teams = "haiandiqing.map";
  routes.add<DefCoastEnemyTeamOption>(LayerId::DefCoastEnemyTeamOption)
      .layout(teams)
      .readsAhead(DefCoastTeamOption::preload);
  routes.add<DefCoastPlayerTeamOption>(LayerId::DefCoastPlayerTeamOption)
      .layout(teams)
      .readsAhead(DefCoastTeamOption::preload)
      .sample({.argument = [] { return 1; }});
  // The factory's lines come with the answer to the list that it asks for as it opens.
  const auto readFactoryLines = [](PreloadList& list) {
    // Looked up when the lambda runs, which lets CoastFactoryMecha be registered further down in
    // this function.
    list.addLayout(routeTable().layoutOf(LayoutId::CoastFactoryMecha));
  };
  routes.add<DefCoastFactoryLayer>(LayerId::DefCoastFactory).layout("jixiegongchang.map").readsAhead(readFactoryLines);
  routes.add<DefCoastShopLayer>(LayerId::DefCoastShop)
      .layout("chejianshangdian.map")
      .readsAhead({LayoutId::CoastShopMecha});
  // Back from a fight the factory opens with the mecha's detail over it.
  routes.add(SceneId::DefCoastMechaInfo, [](SceneId) { return DefCoastFactoryLayer::sceneWithMechainfo(); })
      .layout("jixiegongchang.map")
      .preloads([readFactoryLines](PreloadList& list, SceneId, const RouteArgument&) {
        // The helper is captured by value, since this runs after addCoastRoutes has returned and
        // its locals are gone.
        readFactoryLines(list);
        list.addLayout(routeTable().layoutOf(LayerId::DefCoastMechaInfo));
        DefCoastMechaInfoLayer::preload(list);
      })
      .sample({.answers = {{"coast.mechainfo"}}});

  // The detail opens these over itself, about the mecha that it shows.
  const RouteSample aMecha{.answers = {{"coast.mechainfo"}}, .argument = [] { return 1; }};
  // Its sample argument is 1, the same number that the factory's scene passes when it opens the
  // detail itself.
  routes.add<DefCoastMechaInfoLayer>(LayerId::DefCoastMechaInfo)
      .layout("jijiachejian.map")
      .readsAhead(DefCoastMechaInfoLayer::preload)
      .sample(aMecha);
  routes.add<DefCoastMechaRepairLayer>(LayerId::DefCoastMechaRepair)
      .layout("xiufu.map")
      .sample({.answers = {{"coast.mechainfo"}, {"coast.repairinfo"}}, .argument = [] { return 1; }});
  // Unlike the repair pop-up, which takes a number, the sample here hands over a whole
  // DefCoastMechaEqu.
  routes.add<DefCoastMechaUpgradeLayer>(LayerId::DefCoastMechaUpgrade)
      .layout("peijianshengji.map")
      .sample({.answers = {{"coast.mechainfo"}, {"coast.upgradeinfo"}}, .argument = [] {
                 return DefCoastMechaEqu{.id = 101, .name = "Piston Arm", .lv = 5, .attr = 1, .val = 250};
               }});
  routes.add<DefCoastMechaTrainLayer>(LayerId::DefCoastMechaTrain)
      .layout("xuanlianxuanze.map")
      .sample({.answers = {{"coast.mechainfo"}, {"coast.inittrain"}}});
  routes.addSceneBelow(SceneId::DefCoastMechaTrain, SceneId::DefCoastMechaInfo);
  // The layouts from here on belong to cells and lines that screens build in code. The switches
  // are ignored, so each id has one map file.
  routes.addLayout(LayoutId::CoastFactoryMecha, [](const RouteSwitches&) { return "jixiegongchang01.map"; });
  routes.addLayout(LayoutId::CoastShopMecha, [](const RouteSwitches&) { return "chejianshangdian01.map"; });
  routes.addLayout(LayoutId::CoastMechaUnit, [](const RouteSwitches&) { return "jijiachejian01.map"; });
  routes.addLayout(LayoutId::CoastTeamCell, [](const RouteSwitches&) { return "haiandiqing01.map"; });
  routes.addLayout(LayoutId::CoastReportLine, [](const RouteSwitches&) { return "zhankuang01.map"; });
}
