/*
 * Carries the player from one fight to the following one. For stages, chooseNextFight must run
 * before requestChosenFight, which sends whatever stage the model has chosen by then; for the
 * tower the first does nothing. Scenes that are neither have no next fight and send no request.
 */
#include "battle/result/next_fight.h"

#include "client/atlas/atlas.h"
#include "client/atlas/atlas_requests.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/tower/tower.h"
#include "client/tower/tower_requests.h"
#include "core/config/adventure.h"

namespace {

bool isStageFight(SceneId origin) { return origin == SceneId::AtlasLevel || origin == SceneId::MainTask; }

}  // namespace

bool canFightOn(SceneId origin) { return isStageFight(origin) || origin == SceneId::TrialTower; }

bool hasNextFight(SceneId origin) {
  if (origin == SceneId::TrialTower) return client().tower.iCurFloor < g_tower_iMaxFloor;
  const std::optional<MapStage> next = isStageFight(origin) ? stageAfter(chosenStage()) : std::nullopt;
  // The chapter limit binds only fights from the map: with a limit of 10, a next stage in chapter
  // 10 is refused there but allowed for the main task.
  return next && (origin == SceneId::MainTask || next->chapter < g_atlas_iMaxMap);
}

void chooseNextFight(SceneId origin) {
  const std::optional<MapStage> next = isStageFight(origin) ? stageAfter(chosenStage()) : std::nullopt;
  if (!next) return;
  chooseStage(*next);
}

void requestChosenFight(SceneId origin) {
  if (origin == SceneId::TrialTower) {
    TowerRequests::sendTowerFight();
  } else if (isStageFight(origin)) {
    // The energy check is reached only for a stage that is open.
    if (isReached(chosenStage()) && Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) {
      AtlasRequests::sendAtlasFight(chosenStage().number());
    }
  }
}
