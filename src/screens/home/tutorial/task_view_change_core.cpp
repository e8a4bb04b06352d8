#include "screens/home/tutorial/task_view_change_core.h"

#include <optional>

#include "client/atlas/atlas.h"
#include "client/atlas/atlas_requests.h"
#include "client/atlas/progress.h"
#include "client/atlas/stages.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/costs.h"
#include "client/tower/tower_requests.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "platform/engine/base/service.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/router.h"

namespace {

/// The target types of the main task that lead somewhere of their own.
enum TaskTarget {
  fightStage = 1,
  fightChapter = 2,
  repeatStage = 3,
  forgeOrBag = 4,
  chapterBosses = 6,
  bag = 16,
};
constexpr int forgeStep = 4;

/// Those that go through a feature's own door and gate.
std::optional<Feature> featureOfTarget(int targetType) {
  switch (targetType) {
    case 5: return Feature::Arena;
    case 7: return Feature::Risk;
    case 8:
    case 12:
    case 14:
    case 15: return Feature::Forge;
    case 9: return Feature::Friend;
    case 10: return Feature::Slave;
    case 11: return Feature::Mercenary;
    case 13: return Feature::Training;
    case 17: return Feature::Pet;
    case 18: return Feature::Star;
    case MainTaskInfo::towerTarget: return Feature::Tower;
    case 20: return Feature::Convert;
    case 21: return Feature::Soul;
    case 22: return Feature::Treasure;
    default: return std::nullopt;
  }
}

/// Asks for the fights of the main task, which outlive the screen that the task was followed from.
struct TaskFights : engine::Object {
  ~TaskFights() override { endLife(); }
};

}  // namespace

void TaskViewChangeCore::gotoTaskView(int targetType, int step) const {
  const int param = client().mainTask.param;
  const MapStage stage = MapStage::ofNumber(param);
  switch (targetType) {
    case fightStage: return clearMap(stage.chapter, stage.level);
    case fightChapter: return clearMap(param - 1, AtlasState::none);
    case repeatStage:
      Middle::setFlurryEvent("click_cur_atlas");
      chooseStage(stage);
      return openScene(SceneId::AtlasWipe);
    case forgeOrBag: return step == forgeStep ? enterForge() : enterBag();
    case chapterBosses:
      Middle::setFlurryEvent("click_atlas");
      chooseChapter(param);
      return openScene(SceneId::AtlasBoss);
    case bag: return enterBag();
    default: break;
  }
  const std::optional<Feature> feature = featureOfTarget(targetType);
  if (!feature) return;
  if (*feature == Feature::Forge) return enterForge();
  if (*feature == Feature::Tower) {
    if (!passesGate(Feature::Tower)) return;
    // The tower's reply opens it, for a task that is on its way there.
    setTaskJumpPending(true);
    Middle::setFlurryEvent("click_tower");
    return TowerRequests::sendTowerGetInfo();
  }
  enterFeature(*feature);
}

void TaskViewChangeCore::clearMap(int chapter, int level) const {
  const AtlasState& atlas = client().atlas;
  const MapStage furthest{atlas.maxAtlasId, atlas.maxLevelId};
  MapStage target{chapter, level};
  if (level == AtlasState::none) {
    const int* levels = findAt(iLevelCount, chapter);
    target = chapter < furthest.chapter && levels ? MapStage{chapter, *levels - 1} : furthest;
  } else if (chapter > furthest.chapter || (chapter == furthest.chapter && level > furthest.level)) {
    // Out of reach, also in a later chapter whose level number happens to be low.
    Middle::setFlurryEvent("click_cur_atlas");
    chooseStage(furthest);
    return openScene(SceneId::AtlasLevel);
  }

  chooseStage(target);
  setTaskJumpPending(true);
  if (!Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) {
    // No fight is coming, so nothing may wait for one.
    setTaskJumpPending(false);
    return;
  }
  HandleMainTaskEventCore::activeEvent();
  AtlasRequests::sendAtlasFight(target.number());
}

void TaskViewChangeCore::enterForge() const {
  if (!passesGate(Feature::Forge)) return;
  setTaskJumpPending(true);
  Middle::setFlurryEvent("click_forge");
  openPopup(LayerId::Forge);
}

void TaskViewChangeCore::enterBag() const { enterFeature(Feature::Bag); }

void HandleMainTaskEventCore::activeEvent() {
  // A refused fight leaves the task's jump behind, and the next fight or notice must not take it for its own.
  askForFight(engine::service<TaskFights>(), SceneId::AtlasLevel, [] { setTaskJumpPending(false); });
}
