// The end of a battle, and the ways on from it.

#include "battle/battle_layer.h"
#include "battle/result/fail_guide.h"
#include "battle/result/next_fight.h"
#include "battle/result/result_panel.h"
#include "battle/result/sharing.h"
#include "battle/timeline/action_manage.h"
#include "battle/tutorial_steps.h"
#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/player_queries.h"
#include "core/battle_run.h"
#include "core/bridge/middle.h"
#include "core/sounds.h"
#include "ui/action/followers.h"
#include "ui/prompt/prompts.h"

// Called by onUpdate once the timeline has nothing left to run. A fight in bouts moves on through
// nextBattle, and the others finish here at once.
void BattleLayer::battleOver() { isMultiBout() ? nextBattle() : handleSkip(); }

void BattleLayer::handleSkip() {
  Middle::setIdleTimerDisabled(false);
  battleRoot_->stopAllActions();  // a slow motion may be about to begin
  speed_.endSlowMotion();
  if (!battleInfo_.isWin && hasBothTeams()) {
    for (Side side : bothSides) team(side).attributes.open();
  }
  Utility::playSoundEffect(battleInfo_.isWin ? "battle_win.mp3" : "battle_lost.mp3");
  // From here onUpdate returns at its first line, until handleReplay clears the flag.
  isBattleOver_ = true;

  // The flag is read and raised in one step. A fight that starts with canReplay false shows its
  // panel once; when its replay ends, it is true, so a won fight may offer the share button
  // instead of a second panel.
  if (!std::exchange(setting_.canReplay, true)) {
    showResult();
    showNoticesAfterResult();
  } else if (battleInfo_.isWin && isShareOffered(setting_.fromSceneId)) {
    setVisible("btn_share", true);
  }
  refreshBtnStatus();
}

// The loser is whoever stands at the losing side's heroIndex now, so this must run before
// showFirstHeroes resets the indexes.
void BattleLayer::showResult() {
  const BattleResult result{.battle = battleInfo_,
                            .loser = getCurBattleHero(opposite(winSide_)),
                            .origin = setting_.fromSceneId,
                            .offersNext = getNextVisible(),
                            .onReplay = {*this, &BattleLayer::handleReplay},
                            .onNext = {*this, &BattleLayer::handleNext},
                            .onClose = {*this, &BattleLayer::handleClose}};
  result_ = showResultPanel(*this, frontZ, result);
  if (result.offersNext) offerQuickNextTip(*result_);
  if (!battleInfo_.isWin) {
    failGuide_ = createFailGuide(*this, frontZ, setting_.fromSceneId, guard([this](SceneId help) { closeInto(help); }));
  }
}

void BattleLayer::showNoticesAfterResult() {
  if (takeTaskFinishNotice()) Utility::showInfoWithKey("main_task_finish");
  startBossRoomGuide(*this, setting_.fromSceneId);
}

bool BattleLayer::getNextVisible() const {
  return battleInfo_.isWin && !Utility::isCheckTeach() && !setting_.isRecordView && hasNextFight(setting_.fromSceneId);
}

bool BattleLayer::getTryAgainVisible() const {
  return !battleInfo_.isWin && !Utility::isCheckTeach() && !setting_.isRecordView && canFightOn(setting_.fromSceneId);
}

void BattleLayer::handleNext() {
  battleRun::end();
  completeQuickNextTip();
  // The next fight is chosen on the first press only. A further press just repeats the request, so
  // it cannot choose again.
  if (!std::exchange(nextFightSent_, true)) chooseNextFight(setting_.fromSceneId);
  requestChosenFight(setting_.fromSceneId);
}

void BattleLayer::handleTryAgain() {
  battleRun::end();
  requestChosenFight(setting_.fromSceneId);
}

// Undoes what handleSkip and showResult left on screen, then starts over. The fighters' nodes are
// rebuilt only after battleRoot_ has been emptied, as the removal would take the new ones too.
void BattleLayer::handleReplay() {
  Middle::setIdleTimerDisabled(true);
  speed_.endSlowMotion();
  setVisible("btn_share", false);
  if (failGuide_) failGuide_->removeFromParent();
  if (result_) result_->removeFromParent();
  vFollowNode().clear();

  battleRoot_->stopAllActions();
  battleRoot_->removeAllChildren();
  for (Side side : bothSides) {
    if (team(side).fighter) team(side).fighter->buildNodes();
    team(side).status.emptyPower();
  }
  isBattleOver_ = false;

  if (isMultiBout()) {
    // Lets endVideo call initVsListBat again, which it does only while this is false.
    vsInited_ = false;
    replayBattleWithIndex(vsIndex_.value_or(0));
  } else if (hasBothTeams()) {
    // The fight left heroIndex at the last fighters, so both teams go back to index 0 before the
    // queued timeline runs again.
    showFirstHeroes();
    timeline().replay();
  }
}
