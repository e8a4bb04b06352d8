#pragma once

#include <string>

#include "core/engine_names.h"

// The gauges of bought buffs, which fill a step at a time from the bottom.
namespace buffGauge {

/// "6%" for a buff that adds a share, "+100" for one that adds a number.
std::string valueText(int type, int value);
/// Shows `count` of `steps` of the gauge's picture from its bottom; none without steps, never past the picture.
void fill(Sprite& gauge, int steps, int count);
/// The sparkle over a gauge that a purchase has just raised; it goes when it ends.
void celebrate(Sprite& gauge);

}  // namespace buffGauge
