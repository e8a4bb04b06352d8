#include "battle/scene/battle_speed.h"

#include <algorithm>

#include "core/state/fight_flags.h"
#include "platform/engine/scene/scheduler.h"

namespace {

constexpr float fastScale = 3;
constexpr float slowMotionFactor = 0.3f;

}  // namespace

void BattleSpeed::toggle() {
  g_sys_isFastBattle = !g_sys_isFastBattle;
  apply();
}

void BattleSpeed::apply() const {
  engine::scheduler().setTimeScale((g_sys_isFastBattle ? fastScale : 1) *
                                   (openSlowMotions_ > 0 ? slowMotionFactor : 1));
}

void BattleSpeed::handleSlowMotion() {
  ++openSlowMotions_;
  apply();
}

void BattleSpeed::handleRestoreTimeScale() {
  openSlowMotions_ = std::max(openSlowMotions_ - 1, 0);
  apply();
}

void BattleSpeed::endSlowMotion() {
  openSlowMotions_ = 0;
  apply();
}

void BattleSpeed::leaveBattle() { engine::scheduler().setTimeScale(1); }
