/*
 * Registers the league's popups, scenes and row layouts with the route table, which screens then
 * ask for their layout files. Layout choosers and samples that several routes need are built once
 * and passed to each of them. The league screen, its ranking and the war bracket are registered
 * under both a LayerId and a SceneId, so the same class can open as a popup or as a scene.
 */
#include "screens/social/league/league_routes.h"

#include "screens/social/league/league_embattle_layer.h"
#include "screens/social/league/league_forms.h"
#include "screens/social/league/league_games_layers.h"
#include "screens/social/league/league_layer.h"
#include "screens/social/league/league_rank_layer.h"
#include "screens/social/league/league_refine_layer.h"
#include "screens/social/league/league_spring_layer.h"
#include "screens/social/league/league_war_enter.h"
#include "screens/social/league/league_war_race.h"
#include "screens/social/league/league_weekly_rank_layer.h"
#include "ui/router/route_table.h"

void addLeagueRoutes(RouteTable& routes) {
  // The chooser reads the switches it is handed, so the layout is picked when it is called, not
  // while the routes are registered.
  const auto mainLayout = [](const RouteSwitches& switches) {
    return switches.newLeague ? "league_main -new.map" : "league_main.map";
  };
  const RouteSample onMembers{.answers = {{"lea.getinfo"}}, .argument = [] { return LeagueTab::Members; }};
  routes.add<LeagueLayer>(LayerId::League).layout(mainLayout).readsAhead(LeagueLayer::preload).sample(onMembers);
  // The scene hook is also handed a scene id and an argument; the preload function takes just the
  // list, so the lambda drops both.
  routes.add<LeagueLayer>(SceneId::League)
      .layout(mainLayout)
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { LeagueLayer::preload(list); })
      .sample(onMembers);

  routes.add<LeagueRankLayer>(LayerId::LeagueRank).layout("league_rank.map").readsAhead(LeagueRankLayer::preload);
  routes.add<LeagueRankLayer>(SceneId::LeagueRank)
      .layout("league_rank.map")
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { LeagueRankLayer::preload(list); });
  routes.add<LeagueShowinfoLayer>(LayerId::LeagueShowInfo).layout("league_check.map").sample({.argument = [] {
    return LeagueCache{.name = "Iron Oath",
                       .mname = "Aldric",
                       .level = 8,
                       .cur = 8,
                       .max = 36,
                       .rank = 2,
                       .intro = "Old hands and new, all welcome."};
  }});
  routes.add<LeagueCreateLayer>(LayerId::LeagueCreate)
      .layout("league_create.map")
      .readsAhead(LeagueCreateLayer::preload);
  routes.add<LeagueEggLayer>(LayerId::LeagueEgg).layout("league_egg.map");
  routes.add<LeagueDrumLayer>(LayerId::LeagueDrum).layout("league_drum.map").readsAhead(LeagueDrumLayer::preload);
  // Its own league's row is that of the league screen below it.
  routes.add<LeagueWeeklyRankLayer>(LayerId::LeagueWeeklyRank)
      .layout("league_weekly_rank.map")
      .readsAhead({LayoutId::LeagueWeeklyRankRow})
      .sample({.answers = {{"lea.getinfo"}}});
  // The war screens read the tour info as well as the league info, hence two answers.
  const RouteSample withWar{.answers = {{"lea.getinfo"}, {"lea.gettourinfo"}}};
  routes.add<LeagueWarEnter>(LayerId::LeagueWarEnter).layout("league_war_enter.map").sample(withWar);
  // The screen sets the title and the scrolling rules itself, so the layout has to hold lab_title
  // and layer_scroll_bg.
  routes.add<LeagueRaceRule>(LayerId::LeagueRaceRule).layout("world_mybet_bg.map");
  // The bracket draws its first round under the newer rules, and the older layout has no nodes for
  // that round.
  const auto raceLayout = [](const RouteSwitches& switches) {
    return switches.newLeague ? "league_war_race -new.map" : "league_war_race.map";
  };
  routes.add<LeagueWarRace>(LayerId::LeagueWarRace)
      .layout(raceLayout)
      .readsAhead(LeagueWarRace::preload)
      .sample(withWar);
  // Replays depend on this scene route: the bracket names its SceneId as the place to return to
  // after a fight.
  routes.add<LeagueWarRace>(SceneId::LeagueWarRace)
      .layout(raceLayout)
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) { LeagueWarRace::preload(list); })
      .sample(withWar);
  routes.add<LeagueEmbattleLayer>(LayerId::LeagueEmbattle)
      .layout("league_buzhen.map")
      .readsAhead(LeagueEmbattleLayer::preload)
      .sample({.answers = {{"lea.getinfo"}, {"lea.getembattle"}}});
  routes.add<LeagueSpringLayer>(LayerId::LeagueSpring)
      .layout("league_spring.map")
      .readsAhead(LeagueSpringLayer::preload)
      .sample({.answers = {{"lea.getinfo"}}});
  routes.add<LeagueRefineLayer>(LayerId::LeagueRefine)
      .layout("league_refine.map")
      .readsAhead(LeagueRefineLayer::preload)
      .sample({.answers = {{"lea.getinfo"}}});
  routes.add<LeagueSettingLayer>(LayerId::LeagueSetting).layout("league_setting.map").sample({.argument = [] {
    return true;
  }});
  routes.addLayout(LayoutId::LeagueEmbattleRow, [](const RouteSwitches&) { return "league_buzhen-item.map"; });
  routes.addLayout(LayoutId::LeagueMemberRow, [](const RouteSwitches& switches) {
    return switches.newLeague ? "league_mer_item_new.map" : "league_mer_item.map";
  });
  routes.addLayout(LayoutId::LeagueActivityEnter, [](const RouteSwitches&) { return "league_activity_enter.map"; });
  routes.addLayout(LayoutId::LeagueRankRow, [](const RouteSwitches&) { return "league_rank_item.map"; });
  // Used for the player's own league and for the ranked ones. The weekly ranking looks up
  // lab_rank, lab_name, lab_master, lab_level, lab_members and lab_devote in it.
  routes.addLayout(LayoutId::LeagueWeeklyRankRow, [](const RouteSwitches&) { return "league_weeklyrank_item.map"; });
}
