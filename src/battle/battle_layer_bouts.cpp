// A team fight that is played bout by bout.

#include "battle/battle_layer.h"
#include "battle/record/battle_resources.h"
#include "battle/timeline/action_ani.h"
#include "battle/versus/switch_battle_loading.h"
#include "core/checked.h"
#include "platform/engine/render/animation.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/action/followers.h"

void BattleLayer::replayBattleWithIndex(int index) {
  // The running bout's update must not go on once `battleInfo_` is replaced beneath it.
  unschedule(updateTimer);
  // exchange stores the new index and answers the old one. The index starts at 0, so opening with
  // bout 0 is not a new bout and its card skips clearing and loading, while opening with bout 3
  // is.
  const bool isNewBout = std::exchange(boutIndex_, index) != index;
  battleInfo_ = bouts_[index];
  showVersusCardOnceIn(isNewBout);
}

void BattleLayer::nextBattle() {
  unschedule(updateTimer);
  speed_.endSlowMotion();
  // After the last bout the fight ends as if it had been skipped: with three bouts the index goes
  // from 2 to 3, which is no longer below the size.
  if (++boutIndex_ >= std::ssize(bouts_)) return handleSkip();

  battleInfo_ = bouts_[boutIndex_];
  // The statuses still hold the end of the bout before, so the first side with health left is the
  // one that goes on, and the loop stops there. The heroes come from `battleInfo_`, a copy, so the
  // list in `bouts_` stays as recorded.
  for (Side side : bothSides) {
    if (!team(side).status.hasHpLeft()) continue;
    auto& heroes = side == Side::Left ? battleInfo_.vHeroList1 : battleInfo_.vHeroList2;
    team(side).status.carryOver(heroes[startIndexOf(battleInfo_, side)]);
    break;
  }
  showVersusCardOnceIn(true);
}

void BattleLayer::showVersusCardOnceIn(bool isNewBout) {
  if (!isNewBout) return showVersusCard(false);
  readBoutAhead(boutIndex_);
  if (upcoming_->advance()) return showVersusCard(true);
  // The same timer name as in readBoutAhead, but here the end of the reading also brings up the
  // card.
  everyFrame(boutPicturesTimer, [this](float) {
    if (!upcoming_->advance()) return;
    unschedule(boutPicturesTimer);
    showVersusCard(true);
  });
}

void BattleLayer::readBoutAhead(int index) {
  const BattleInfo* bout = findAt(bouts_, index);
  // Past the last bout there is nothing to read, which lets startNextBattleInfo ask for the next
  // index without a check. A bout already begun keeps its progress.
  if (!bout || (upcoming_ && upcomingIndex_ == index)) return;
  upcoming_ = std::make_unique<BoutPictures>(*bout, setting_.battleBgId);
  upcomingIndex_ = index;
  everyFrame(boutPicturesTimer, [this](float) {
    if (upcoming_->advance()) unschedule(boutPicturesTimer);
  });
}

void BattleLayer::showVersusCard(bool isNewBout) {
  BoutChange change{.start = {*this, &BattleLayer::startNextBattleInfo}};
  // Without a new bout, `clear` and `load` stay empty and what is loaded is used again.
  if (isNewBout) {
    change.clear = {*this, &BattleLayer::clearPreBattleInfo};
    change.load = {*this, &BattleLayer::loadNextBattleInfo};
  }
  versusCard_ = addChild(make<SwitchBattleLoading>(battleInfo_, std::move(change)), frontZ);
  versusCard_->setPosition({});
}

void BattleLayer::clearPreBattleInfo() {
  battleRoot_->removeAllChildren();
  battleRoot_->stopAllActions();
  dropBattleClips();
  for (Side side : bothSides) team(side).fighter.reset();
  vFollowNode().clear();
  engine::animationCache().clear();
  engine::frameCache().clear();
  // Comes last, because textures that nodes, frames or animations still refer to would not count
  // as unused.
  engine::textureCache().dropUnused();
}

void BattleLayer::loadNextBattleInfo() {
  // Pictures read ahead serve only if they belong to this very bout; otherwise the list of
  // resources is worked out now from the record.
  const bool readAhead = upcoming_ && upcomingIndex_ == boutIndex_;
  const BattleResources resources =
      readAhead ? upcoming_->resources() : preLoadRes(battleInfo_.sVideo, setting_.battleBgId);
  loadSoundsAndLooks(resources, battleInfo_);
  loadPictures(resources);
  buildAnimations(resources);
}

// What this bout loaded is in use now; the next one's pictures are read while it plays.
void BattleLayer::startNextBattleInfo() {
  background_.createBattleBg(setting_.battleBgId);
  playVideo();
  // The timer's function dereferences `upcoming_`, so it must be stopped before the reset.
  unschedule(boutPicturesTimer);
  upcoming_.reset();
  readBoutAhead(boutIndex_ + 1);
}

void BattleLayer::initVsListBat(int index) {
  // For index 2 these are bouts 0 and 1, for index 0 none. The index must lie within the list, as
  // neither access checks it.
  const auto earlierBouts = std::span(bouts_).first(index);
  for (Side side : bothSides) team(side).status.showValues(valuesAtStartOf(bouts_[index], earlierBouts, side));
}
