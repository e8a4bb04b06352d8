/*
 * Enters the arena's scenes, pop-ups and row layouts in the route table, each with what it needs
 * read ahead. Where a class or map depends on the player's state, a function is registered instead
 * of a value, so the choice follows the client's state when the table calls it and not at
 * registration. Some routes also carry a sample argument or answer.
 */
#include "screens/competition/arena/arena_routes.h"

#include "client/arena/arena_new.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "screens/competition/arena/arena_appellation_layer.h"
#include "screens/competition/arena/arena_challenge_layer.h"
#include "screens/competition/arena/arena_layer.h"
#include "screens/competition/arena/arena_new_battle_record_layer.h"
#include "screens/competition/arena/arena_new_buff_layer.h"
#include "screens/competition/arena/arena_new_honour_box_layer.h"
#include "screens/competition/arena/arena_new_rank_box_layer.h"
#include "screens/competition/arena/arena_new_scene.h"
#include "screens/competition/arena/arena_new_set_slogan_layer.h"
#include "screens/competition/arena/rank_list_layer.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"

void addArenaRoutes(RouteTable& routes) {
  // Both arenas' ids open the one that the server has switched on.
  const auto honourArena = [] { return client().systemBuff.arena; };
  // The scene id is ignored, so both ids give the same screen. The lambdas hold honourArena by
  // value because they outlive this function.
  const auto arenaScene = [honourArena](SceneId) {
    return honourArena() ? Utility::createScene(createScreen<ArenaNewScene>())
                         : Utility::createScene(createScreen<ArenaLayer>());
  };
  // Scene, layout and preload must turn on the same flag: with a mismatch, a screen would look for
  // its nodes in the other arena's map.
  const auto arenaLayout = [honourArena](const RouteSwitches&) {
    return honourArena() ? "arena - new1.map" : "arena.map";
  };
  const auto preload = [honourArena](PreloadList& list, SceneId, const RouteArgument&) {
    honourArena() ? ArenaNewScene::preload(list) : ArenaLayer::preload(list);
  };
  routes.add(SceneId::Arena, arenaScene).layout(arenaLayout).preloads(preload);
  routes.add(SceneId::ArenaNew, arenaScene).layout(arenaLayout).preloads(preload);
  routes.add<ArenaChallengeLayer>(LayerId::ArenaChallenge)
      .layout("arena-vs.map")
      .readsAhead(ArenaChallengeLayer::preload)
      .sample({.argument = [] {
        // The route's argument is a whole opponent, so the sample fills one in with figures that
        // agree with each other: 260 wins out of 341 fights, and a hon of 2620 below the maxhon of
        // 2700.
        return ArenaUserBase{.uid = 3004,
                             .type = 1,
                             .icon = 8,
                             .name = "Eirik",
                             .lv = 77,
                             .hon = 2620,
                             .rank = 14,
                             .status = 1,
                             .wincnt = 260,
                             .totalcnt = 341,
                             .titleid = 5,
                             .maxhon = 2700};
      }});
  routes.add<ArenaAppellationLayer>(LayerId::ArenaAppellation).layout("arena_chengwei.map");
  routes.add<ArenaNewSetSloganLayer>(LayerId::ArenaNewSetSlogan).layout("arena-kouhao.map");
  routes.add<ArenaNewRankBoxLayer>(LayerId::ArenaNewRankBox)
      .layout([](const RouteSwitches&) {
        // The rank box has two maps, and the arena's state decides between them through the
        // layer's own offersClaim, which keeps the rule in one place.
        return ArenaNewRankBoxLayer::offersClaim(client().arenaNew) ? "arena_junxiang2.map" : "arena_junxiang1.map";
      })
      .readsAhead(ArenaNewRankBoxLayer::preload)
      .sample({.answers = {{"arena1.initrankbox"}}});
  routes.add<ArenaNewBattleRecordLayer>(LayerId::ArenaNewBattleRecord)
      .layout("arena_fight_info.map")
      .readsAhead(ArenaNewBattleRecordLayer::preload);
  routes.add<ArenaNewBuffLayer>(LayerId::ArenaNewBuff).layout("arena_buff.map").readsAhead({LayoutId::ArenaBuffRow});
  // A row has no layer class of its own, so its map is added under a LayoutId. The buff pop-up
  // above names this id to have the row read ahead.
  routes.addLayout(LayoutId::ArenaBuffRow, [](const RouteSwitches&) { return "arena_buff_item.map"; });
  routes.add<ArenaNewHonourBoxLayer>(LayerId::ArenaNewHonourBox)
      .layout("arena_tiaozhan.map")
      .readsAhead(ArenaNewHonourBoxLayer::preload);
  // One class serves two ids. The argument must fit the id, since RankListLayer picks its layout
  // from the argument: 0 leads back to this map and 1 to the one below.
  routes.add<RankListLayer>(LayerId::RankList)
      .layout("arena_heros.map")
      .readsAhead(RankListLayer::preload)
      .sample({.argument = [] { return 0; }});
  routes.add<RankListLayer>(LayerId::ArenaRankList)
      .layout("arena_heros_new.map")
      .readsAhead(RankListLayer::preload)
      .sample({.argument = [] { return 1; }});
  routes.addLayout(LayoutId::ArenaRecordRow, [](const RouteSwitches&) { return "arena_record.map"; });
  routes.addLayout(LayoutId::ArenaRevengedRecordRow, [](const RouteSwitches&) { return "arena_record_revenged.map"; });
  routes.addLayout(LayoutId::ArenaNewRecordRow, [](const RouteSwitches&) { return "arena_fight_info_row.map"; });
  routes.addLayout(LayoutId::ArenaHonourStation, [](const RouteSwitches&) { return "arena_tiaozhan2.map"; });
  routes.addLayout(LayoutId::ArenaRankBoxRow, [](const RouteSwitches&) { return "arena_junxiang3.map"; });
}
