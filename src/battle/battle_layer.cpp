// Setting the battle screen up, its buttons, and leaving it.

#include "battle/battle_layer.h"

#include "battle/result/sharing.h"
#include "battle/scene/place_marker.h"
#include "battle/timeline/action_manage.h"
#include "battle/tutorial_steps.h"
#include "client/atlas/atlas.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/tower/tower.h"
#include "core/battle_run.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/connection_hold.h"
#include "core/constants/events/battle.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "platform/engine/scene/scene.h"
#include "ui/action/followers.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"

namespace {

constexpr int battleRootZ = 97;
/// A fight of this type shows machines, which go by their own names.
constexpr int coastBattleType = 18;

// Either threshold is enough. While a fight is undecided, this alone determines whether the skip
// button is visible.
bool maySkip() {
  return Utility::getVipLevel() >= g_sys_iVipLevelSkipbattle || Utility::getCurLevel() >= g_sys_iReqLvSkipbattle;
}

Owned<Scene> sceneAround(Owned<BattleLayer> layer) {
  // A layer that could not be created is passed on as a null scene, and the idle timer is left as
  // it was.
  if (!layer) return nullptr;
  auto scene = make<Scene>();
  scene->addChild(std::move(layer));
  Middle::setIdleTimerDisabled(true);
  return scene;
}

}  // namespace

Owned<Scene> BattleLayer::sceneWithBattleInfo(BattleInfo battle, BattleSetting setting) {
  auto layer = createScreen<BattleLayer>(std::move(battle), std::vector<BattleInfo>(), setting);
  // The fighters come in the frame after the screen's, and the record's clips, whose scripts are many small files, over
  // the frames after that.
  if (layer) staged::buildLater(*layer, [screen = layer.get()] { screen->playVideoOverFrames(); });
  return sceneAround(std::move(layer));
}

Owned<Scene> BattleLayer::sceneWithBattleInfos(std::vector<BattleInfo> bouts, BattleSetting setting,
                                               std::optional<ChosenBout> chosen) {
  if (bouts.empty()) return nullptr;
  // When a side of the last bout has no fighters, only that bout is shown, as a fight in one
  // piece: its list of bouts is empty, so no versus cards come.
  if (bouts.back().vHeroList1.empty() || bouts.back().vHeroList2.empty()) {
    return sceneWithBattleInfo(bouts.back(), setting);
  }
  // A choice outside the list is ignored as a whole: play begins at bout 0, and neither the chosen
  // index nor the scroll position is kept.
  const bool wasChosen = chosen && findAt(bouts, chosen->index) != nullptr;
  const int first = wasChosen ? chosen->index : 0;

  // The list is passed as a copy because `bouts[first]` is read in the same call; if it were
  // moved, it might be empty before that bout is copied.
  auto layer = createScreen<BattleLayer>(bouts[first], bouts, setting);
  if (layer && wasChosen) {
    layer->vsIndex_ = first;
    layer->vsListY_ = chosen->listY;
  }
  if (layer) layer->replayBattleWithIndex(first);
  return sceneAround(std::move(layer));
}

BattleLayer::BattleLayer(BattleInfo battle, std::vector<BattleInfo> bouts, BattleSetting setting)
    : setting_(setting), battleInfo_(std::move(battle)), bouts_(std::move(bouts)) {}

BattleLayer::Team::Team(BattleLayer& screen, Side side)
    : status(screen, side, teamOf(screen.battleInfo_, side).size()),
      attributes(screen, side, screen.coatNaming(side)) {}

bool BattleLayer::init() {
  // KeepsConnection looks for this run: a top-up screen that closes during the fight leaves the
  // connection hold alone. onCleanUp undoes this call and the next.
  battleRun::begin();
  connectionHold::hold();
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Battle))) return false;
  // The first child is the layout, as nothing else has been added yet. At 99 it lies above
  // `battleRoot_` at 97, which keeps buttons and panels over the fighters.
  children().front()->setZ(frontZ);
  if (setting_.battleBgId == battleBg::leagueWar || setting_.battleBgId == battleBg::arena) setVisible("frame", false);

  // Until here `teams_` is empty, and team() dereferences it without a check, so nothing before
  // this line may use it.
  for (Side side : bothSides) teams_[side].emplace(*this, side);
  bindButtons();

  background_.createBattleBg(setting_.battleBgId);
  battleRoot_ = addChild(Sprite::create(), battleRootZ);
  battleRoot_->setPosition(0, -height());
  if (!setting_.isRecordView) {
    showPlaceMarker(*this, setting_.fromSceneId);
    armBossRoomGuide(setting_.fromSceneId);
  }

  listen(event::replayBattle, &BattleLayer::event_enter_battle);
  listen(event::finishTeachTeamAtlas, &BattleLayer::finshTeachTeamAtlas);
  listen(event::battleBoutChosen, [this] {
    // onCleanUp reads this flag when the scene goes, and then leaves clips and pictures loaded for
    // the scene of the chosen bout.
    boutFollows_ = true;
    stopPlaying();
  });
  refreshBtnStatus();
  refreshFastBattleStatus();
  return true;
}

void BattleLayer::bindButtons() {
  onTap("btn_replay", &BattleLayer::handleReplay);
  onTap("btn_speed", &BattleLayer::handleSpeed);
  // The setting is read at the tap. One button leaves a fight whose outcome is known and skips one
  // that is still open; refreshBtnStatus picks its picture by the same flag.
  onTap("btn_skip", [this] { setting_.canReplay ? handleClose() : handleSkip(); });
  onTap("btn_next", &BattleLayer::handleNext);
  onTap("btn_share", [this] { shareScreen(setting_.fromSceneId); });
  if (!setting_.isSplitBattle) return;
  setVisible("btn_vs", true);
  onTap("btn_vs", [this] { openPopup(LayerId::VsList, PopupOpenStyle::Pop, vsListY_); });
}

// The battle type is looked at first and decides for both sides. After that only the right side in
// the three listed scenes is Plain: in a TrialTower fight of another type the left side gets
// Transformation and the right Plain, and from any scene not listed both get Transformation.
CoatNaming BattleLayer::coatNaming(Side side) const {
  constexpr std::array monsterScenes{SceneId::AtlasLevel, SceneId::AtlasBoss, SceneId::TrialTower};
  if (battleInfo_.iType == coastBattleType) return CoatNaming::Wearer;
  const bool isMonster = side == Side::Right && Utility::contains(monsterScenes, setting_.fromSceneId);
  return isMonster ? CoatNaming::Plain : CoatNaming::Transformation;
}

void BattleLayer::handleSpeed() {
  speed_.toggle();
  refreshFastBattleStatus();
}

void BattleLayer::refreshFastBattleStatus() {
  // The picture below goes by battleRun::isFast() and not by `speed_`, so the speed is applied
  // before it is chosen.
  speed_.apply();
  node<Sprite>("btn_speed")
      ->setPicture(Utility::getImagePath(battleRun::isFast() ? "fight-UI/play.png" : "fight-UI/speed.png"));
}

void BattleLayer::refreshBtnStatus() {
  const bool isDecided = setting_.canReplay;
  setVisible("btn_replay", isDecided);
  setVisible("btn_next", isDecided && getNextVisible());
  setVisible("btn_skip", isDecided || maySkip());
  node<Sprite>("btn_skip")->setPicture(Utility::getImagePath(isDecided ? "fight-UI/gou.png" : "fight-UI/tiaoguo.png"));
}

// Stops everything that could still act on the screen: the layer's own timers, including the one
// that reads pictures ahead, those of a versus card if one exists, the actions on the root, and
// the queued timeline. The ways out call it before they open the next scene, so that no step runs
// into the change.
void BattleLayer::stopPlaying() {
  unscheduleAll();
  if (versusCard_) versusCard_->unscheduleAll();
  battleRoot_->stopAllActions();
  timeline().clear();
  BattleSpeed::leaveBattle();
}

void BattleLayer::handleClose() { closeInto(setting_.fromSceneId); }

void BattleLayer::finshTeachTeamAtlas() { closeInto(SceneId::Atlas); }

void BattleLayer::closeInto(SceneId target) {
  fire(event::battleClosed);
  stopPlaying();
  // A target stored in `fightReturn` wins over the one passed in, so `next` and not `target` has
  // to decide about the argument below.
  const SceneId next = fightReturn::take().value_or(target);
  // The world map unveils a chapter that one of its own fights opened.
  const bool mapsOwnFight = setting_.fromSceneId == SceneId::Atlas && !setting_.isRecordView;
  RouteArgument argument;
  // AfterFight needs both the map as destination and a live fight that began there. A fight from
  // AtlasLevel that ends on the map through finshTeachTeamAtlas enters it as Plain.
  if (next == SceneId::Atlas) argument = mapsOwnFight ? MapEntry::AfterFight : MapEntry::Plain;
  openScene(next, SceneId::Battle, std::move(argument));
}

// The next fight of the main task is opened by the task itself.
void BattleLayer::event_enter_battle() {
  const SceneId origin = setting_.fromSceneId;
  stopPlaying();
  if (origin == SceneId::TrialTower) Middle::setFlurryEvent("tower_replay_battle", "floor", client().tower.floor);
  if (origin == SceneId::AtlasLevel || origin == SceneId::TrialTower) openScene(SceneId::Battle, origin);
}

void BattleLayer::onCleanUp() {
  setTaskJumpPending(false);
  vFollowNode().clear();
  if (!boutFollows_) {
    dropBattleClips();
    Utility::dropUnusedPictures();
  }
  // stopPlaying does this too; it is repeated for a scene that goes without having passed through
  // there.
  BattleSpeed::leaveBattle();
  // The run ends before the hold is given up, the reverse of the order in which init set them up.
  battleRun::end();
  connectionHold::release();

  forgetBattleStakes();
}
