/*
 * Formats a buff's value and draws its gauge by cutting the picture down to the part that is
 * bought.
 */
#include "widgets/buff_gauges.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/drawable/sprite.h"
#include "ui/figure/action_sprite.h"
#include "widgets/pieces.h"

namespace buffGauge {

std::string valueText(int type, int value) {
  const bool share = type == 4 || type == 5 || type == 10 || type == 11;
  return share ? fmt::format("{}%", value) : fmt::format("+{}", value);
}

void fill(Sprite& gauge, int steps, int count) {
  gauge.setVisible(true);
  // The whole texture is the measure, because an earlier call may have cut the gauge's own size
  // down.
  const Size full = gauge.texture() ? gauge.texture()->size() : gauge.size();
  const int bought = std::clamp(count, 0, std::max(steps, 0));
  // A picture 100 high with 3 steps and 1 bought shows trunc(33.3) = 33 rows, cut from y 67 down
  // to the bottom. The outer `max` above keeps the clamp's upper bound from falling below 0.
  const float shown = steps < 1 ? 0 : std::trunc(full.height / static_cast<float>(steps) * static_cast<float>(bought));
  gauge.setTextureRect({{0, std::trunc(full.height - shown)}, {full.width, shown}});
}

void celebrate(Sprite& gauge) {
  Owned<ActionSprite> glow = ActionSprite::spriteWithActionFile("ui-buffTX.act");
  glow->playAni(PlayMode::OnceThenHide, 1, true);
  piece::put(gauge, std::move(glow), anchor::centre, gauge.size().centre());
}

}  // namespace buffGauge
