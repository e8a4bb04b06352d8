#include "battle/battle_routes.h"

#include <fmt/format.h>

#include <chrono>

#include "battle/battle_layer.h"
#include "battle/record/battle_resources.h"
#include "battle/result/result_panel.h"
#include "battle/scene/battle_background.h"
#include "battle/versus/bout_pictures.h"
#include "battle/versus/switch_battle_loading.h"
#include "battle/versus/vs_list_layer.h"
#include "client/atlas/atlas.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/item_ids.h"
#include "core/lists.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"

namespace {

using enum SceneId;

/// Fights from these scenes are decided before the player's eyes, and end with a result panel.
constexpr std::array scenesWithResult{
    Atlas,    AtlasLevel, AtlasBoss,     AtlasServerBoss,    Arena,          TrialTower,     TrainRoom,
    Slave,    Risk,       Friend,        Mercenary,          MercenaryFight, AtlasMercenary, ChalTour,
    MainTask, ArenaNew,   CarnivalLevel, DefCoastMechaTrain, ArchRoomList,   ArchRoom,       Manor,
    Door};
constexpr std::array scenesThatKeepTheirMusic{Atlas, Arena, TrialTower, Tour, TourServerRace, ArenaNew};
constexpr std::array backgroundOfChapter{0, 0, 5, 5, 1, 1, 6, 6, 7, 7, 8, 8, 8, 3, 13, 13, 13, 13, 13, 13, 13};

int backgroundOfOrigin(SceneId origin, int otherwise) {
  switch (origin) {
    case TrialTower: return battleBg::tower;
    case Arena:
    case ArenaNew: return battleBg::arena;
    case Tour:
    case TourEnter: return battleBg::tournament;
    case LeagueWarRace: return battleBg::leagueWar;
    case TourServerRace: return battleBg::serverTournament;
    case ChalTour: return battleBg::torches;
    case ArchRoomList:
    case ArchRoom: return battleBg::tomb;
    case Atlas:
    case AtlasLevel: return valueAt(backgroundOfChapter, client().atlas.currentAtlasId, otherwise);
    case CarnivalLevel: return battleBg::carnival;
    case DefCoastBatReport: return battleBg::coast;
    case Door: return battleBg::doors;
    default: return otherwise;
  }
}

int chooseBackground(SceneId origin, const RouteArgument& argument) {
  const int anyPlace = Utility::getIntRandom(0, battleBg::unused);
  if (argument.get<FightFromChat>()) return battleBg::arena;
  const int background = backgroundOfOrigin(origin, anyPlace);
  return background == battleBg::unused ? battleBg::tournament : background;
}

/// What the battle's preload chose for the scene that its build makes.
struct BattlePlan {
  int background = 0;
  /// The fight is a team fight, cut into bouts.
  bool isSplit = false;
  /// What is left to do once the pictures are in.
  BattleResources resources;
};

/// Leaves in the plan what is left to do once the pictures are in. The record's files are read over the next frames,
/// and then its sounds and the fighters' looks are loaded in a frame of their own.
void preloadBattle(const std::shared_ptr<BattlePlan>& plan, PreloadList& list, SceneId origin,
                   const RouteArgument& argument) {
  plan->background = chooseBackground(origin, argument);
  plan->resources = {};
  if (plan->background == battleBg::leagueWar) Utility::loadImageSheet(Utility::getAniImagesPath("bang-qi.plist"));
  if (argument.get<ChosenBout>()) return;  // another bout of the fight that is loaded

  const BattleInfo& battle = client().battle.battleInfo;
  plan->isSplit = origin == LeagueWarRace;
  const BattleInfo first = plan->isSplit ? splitBattle(battle).front() : battle;
  const auto reading = std::make_shared<BattleResourceReading>(first.sVideo, plan->background, &battle);
  readLooksAhead(battle);
  list.addLayout(routeTable().layoutOf(LayoutId::BattleBackground));
  if (plan->isSplit) SwitchBattleLoading::preload(list, first);
  preloadResultPanel(list, battle, origin);
  // The decorations' and marks' action files are parsed in a frame of their own.
  list.addStep([&list, plan] {
    BattleBackground::preload(list, plan->background);
    preloadFighterMarks(list, client().battle.battleInfo);
    return true;
  });
  list.addStep([reading] { return reading->readUntil(PreloadList::stepDeadline()); });
  list.addStep([&list, reading, plan] {
    plan->resources = reading->resources();
    list.addImages(plan->resources.images);
    list.addSheets(plan->resources.sheets);
    loadSoundsAndLooks(plan->resources, client().battle.battleInfo);
    return true;
  });
  // What the clips' parts show, which their files' lists leave out, as the fighters' figures before they are dressed:
  // now that the sheets are loaded, and a share a frame.
  list.addStep([&list, plan, read = std::size_t{0}]() mutable {
    const std::vector<std::string>& files = plan->resources.actionFiles;
    const auto deadline = PreloadList::stepDeadline();
    for (bool first = true; read < files.size(); ++read, first = false) {
      if (!first && std::chrono::steady_clock::now() >= deadline) return false;
      list.addFiles(ActionSprite::pictureFiles(files[read]));
    }
    return true;
  });
}

Owned<Scene> buildBattle(const BattlePlan& plan, SceneId origin, const RouteArgument& argument) {
  const bool isRecord = takeReplayRecord();
  if (!Utility::contains(scenesThatKeepTheirMusic, origin)) Utility::playSoundBg("tower.mp3", 0.5f, true);

  const BattleInfo& battle = client().battle.battleInfo;
  const BattleSetting setting{.battleBgId = plan.background,
                              .fromSceneId = origin,
                              .canReplay = isRecord || !Utility::contains(scenesWithResult, origin),
                              .isRecordView = isRecord,
                              .isSplitBattle = plan.isSplit};
  if (plan.isSplit) {
    const auto* chosen = argument.get<ChosenBout>();
    return BattleLayer::sceneWithBattleInfos(splitBattle(battle), setting,
                                             chosen ? std::optional(*chosen) : std::nullopt);
  }
  return BattleLayer::sceneWithBattleInfo(battle, setting);
}

}  // namespace

void addBattleRoutes(RouteTable& routes) {
  const auto plan = std::make_shared<BattlePlan>();
  const auto preload = [plan](PreloadList& list, SceneId origin, const RouteArgument& argument) {
    preloadBattle(plan, list, origin, argument);
  };
  // Opened with nothing, with the bout that the versus list chose, or with a record of the chat.
  SceneRoute& battle = routes.add(SceneId::Battle, SceneRoute::PlainBuild{});
  battle.build = [plan](SceneId origin, const RouteArgument& argument) {
    buildAnimations(plan->resources);
    return buildBattle(*plan, origin, argument);
  };
  battle.wants.reset();
  battle.preloads(preload)
      .layout([](const RouteSwitches& switches) { return switches.skillResist ? "fight -2.map" : "fight.map"; })
      .sample({.answers = {{"bud.fight", R"({"bat": "@teamFight"})"}}});
  routes.addLayout(LayoutId::BattleBackground,
                   [plan](const RouteSwitches&) { return fmt::format("fight_bg{}.map", plan->background + 1); });
  routes.add<VsListLayer>(LayerId::VsList)
      .layout("world_myrace_bg.map")
      .sample({.answers = {{"bud.fight", R"({"bat": "@boutFight"})"}}, .argument = [] { return 0.f; }});
  routes.addLayout(LayoutId::FightResult, [](const RouteSwitches&) { return "fight_result.map"; });
  routes.addLayout(LayoutId::FailGuideRow, [](const RouteSwitches&) { return "fail_guide-new.map"; });
  routes.addLayout(LayoutId::CoastBattleBackground, [](const RouteSwitches&) { return "fight_bg014.map"; });
  routes.addLayout(LayoutId::ForestBattleOverlay, [](const RouteSwitches&) { return "fight_bg6_up.map"; });
  routes.addLayout(LayoutId::TombBattleOverlay, [](const RouteSwitches&) { return "fight_bg14_up.map"; });
  routes.addLayout(LayoutId::VersusCard, [](const RouteSwitches&) { return "vs.map"; });
}
