/*
 * Combines the player's choice of speed with a count of open slow motions into one time scale,
 * worked out afresh after each change.
 */
#include "battle/scene/battle_speed.h"

#include <algorithm>

#include "core/battle_run.h"
#include "platform/engine/scene/scheduler.h"

namespace {

constexpr float fastScale = 3;
constexpr float slowMotionFactor = 0.3f;

}  // namespace

void BattleSpeed::toggle() {
  battleRun::toggleSpeed();
  apply();
}

void BattleSpeed::apply() const {
  // Slow motions do not multiply: fast with one or two open gives 3 * 0.3 = 0.9.
  engine::scheduler().setTimeScale((battleRun::isFast() ? fastScale : 1) *
                                   (openSlowMotions_ > 0 ? slowMotionFactor : 1));
}

void BattleSpeed::handleSlowMotion() {
  ++openSlowMotions_;
  apply();
}

void BattleSpeed::handleRestoreTimeScale() {
  // A restore without an open slow motion leaves the count at 0.
  openSlowMotions_ = std::max(openSlowMotions_ - 1, 0);
  apply();
}

void BattleSpeed::endSlowMotion() {
  openSlowMotions_ = 0;
  apply();
}

void BattleSpeed::leaveBattle() { engine::scheduler().setTimeScale(1); }
