// Putting a record on the timeline, and driving that.

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "battle/battle_layer.h"
#include "battle/record/record_entry.h"
#include "battle/scene/follow_nodes.h"
#include "battle/timeline/action_manage.h"
#include "client/client.h"
#include "core/words.h"
#include "platform/engine/scene/director.h"
#include "ui/action/followers.h"
#include "ui/prompt/prompts.h"
#include "ui/screen/staged_build.h"

namespace {

constexpr float updateSeconds = 0.1f;
constexpr float mercenaryNoticeSeconds = 1;
/// The game's own work that a frame may have taken by the end of queueing a record's steps, when that is spread over
/// frames: what the frame did before counts too, and a step can take a few hundred microseconds past it.
constexpr double stepsSecondsPerFrame = 0.0007;

}  // namespace

bool BattleLayer::hasBothTeams() const { return !battleInfo_.vHeroList1.empty() && !battleInfo_.vHeroList2.empty(); }

const BattleHero& BattleLayer::getCurBattleHero(Side side) const {
  return heroOf(battleInfo_, side, teams_[side]->heroIndex);
}

// Without a fighter on each side the timeline stays empty, so the first update ends the battle.
void BattleLayer::playVideo() {
  if (!startVideo()) return;
  const std::vector<RecordStep> steps = decodeRecord(battleInfo_.sVideo);
  queueSteps(steps, 0, std::chrono::steady_clock::time_point::max());
  endVideo();
}

void BattleLayer::playVideoOverFrames() {
  if (!startVideo()) return;
  queueStepsLater(std::make_shared<const std::vector<RecordStep>>(decodeRecord(battleInfo_.sVideo)), 0);
}

void BattleLayer::queueStepsLater(std::shared_ptr<const std::vector<RecordStep>> steps, std::size_t first) {
  staged::buildLater(*this, [this, steps, first] {
    const double left = std::max(0.0, stepsSecondsPerFrame - engine::director().ownSecondsThisFrame());
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(left));
    const std::size_t next = queueSteps(*steps, first, deadline);
    next < steps->size() ? queueStepsLater(steps, next) : endVideo();
  });
}

bool BattleLayer::startVideo() {
  timeline().clear();
  timeline().setRootNode(battleRoot_);
  if (!hasBothTeams()) {
    every(updateTimer, updateSeconds, [this](float seconds) { onUpdate(seconds); });
    return false;
  }
  showFirstHeroes();
  for (Side side : bothSides) team(side).fighter->playStartFight();
  logLine("vedio = {}", battleInfo_.sVideo);
  return true;
}

std::size_t BattleLayer::queueSteps(const std::vector<RecordStep>& steps, std::size_t first,
                                    std::chrono::steady_clock::time_point deadline) {
  for (std::size_t index = first; index < steps.size(); ++index) {
    if (index > first && std::chrono::steady_clock::now() >= deadline) return index;
    const RecordStep& step = steps[index];
    for (const Cue& cue : step) queueCue(cue);
    if (index + 1 == steps.size()) break;
    timeline().proceed();
    if (!step.empty() && step.back().kind == CueKind::ChangeFighter) changeRole(step.back().number);
  }
  return steps.size();
}

void BattleLayer::endVideo() {
  if (!isMultiBout()) showFirstHeroes();  // queueing the record has walked both teams to their last fighters
  if (!std::exchange(vsInited_, true) && vsIndex_) initVsListBat(*vsIndex_);
  every(updateTimer, updateSeconds, [this](float seconds) { onUpdate(seconds); });
}

void BattleLayer::queueCue(const Cue& cue) {
  const auto queueCall = [&](std::function<void()> call) {
    timeline().addCurrentAction(battleRoot_, EmhActionAni::ofCall(guard(std::move(call))), cue.time);
  };
  switch (cue.kind) {
    case CueKind::SlowMotion: return queueCall([this] { speed_.handleSlowMotion(); });
    case CueKind::RestoreTimeScale: return queueCall([this] { speed_.handleRestoreTimeScale(); });
    case CueKind::ChangeFighter: return queueCall([this, which = cue.number] { changeRoleAni(which); });
    case CueKind::Win: winSide_ = cue.side; [[fallthrough]];
    default: team(cue.side).fighter->play(cue);
  }
}

void BattleLayer::initView(Side side) {
  Team& own = team(side);
  const BattleHero& hero = getCurBattleHero(side);
  if (!own.fighter) own.fighter.emplace(side, *battleRoot_, own.status);
  own.fighter->initData(hero);
  own.status.showHero(hero);
  own.attributes.showHero(hero);
}

void BattleLayer::showFirstHeroes() {
  for (Side side : bothSides) {
    team(side).heroIndex = isMultiBout() ? startIndexOf(battleInfo_, side) : 0;
    initView(side);
  }
  for (Side side : bothSides) team(side).fighter->setTargetRole(*team(opposite(side)).fighter);
  resetHeadIcon();
}

void BattleLayer::resetHeadIcon() {
  for (Side side : bothSides) team(side).status.resetHeadIcon(teamOf(battleInfo_, side), team(side).heroIndex);
}

/// False when the record asks for more heroes than the team has; the last one then fights on.
bool BattleLayer::bringNextHero(Side side) {
  if (team(side).heroIndex + 1 >= std::ssize(teamOf(battleInfo_, side))) return false;
  ++team(side).heroIndex;
  initView(side);
  return true;
}

/// While the record is queued: the clips that follow are chosen for the new fighter's skeleton.
void BattleLayer::changeRole(int which) {
  for (Side side : bothSides) {
    if (!changingSides(which)[side] || !bringNextHero(side)) continue;
    team(side).fighter->playStartFight();
    team(side).fighter->playFpChange(0, 0);
  }
}

/// While it is played.
void BattleLayer::changeRoleAni(int which) {
  vFollowNode().clear();
  for (Side side : bothSides) {
    if (changingSides(which)[side]) bringNextHero(side);
    team(side).fighter->clearAllBuffAni();
  }
  resetHeadIcon();
}

void BattleLayer::onUpdate(float seconds) {
  if (isBattleOver_) return;
  const float before = std::exchange(elapsedTime_, elapsedTime_ + seconds);
  if (before <= mercenaryNoticeSeconds && elapsedTime_ > mercenaryNoticeSeconds) showMercenaryGold();

  if (!timeline().runActionAni(seconds)) {
    battleOver();
    stopAllActions();
  }
  for (Side side : bothSides) {
    if (team(side).fighter) team(side).fighter->updateShadows();
  }
  moveFollowNodes();
}

void BattleLayer::showMercenaryGold() {
  const int gold = client().battle.battleInfo.iMerGold;
  if (gold > 0) Utility::showInfo(word("infoWord.plist", "sys_mer_gold", gold));
}
