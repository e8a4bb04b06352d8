#pragma once

#include "client/countdown.h"
#include "client/model_state.h"

/// What the last card gave.
struct CardReward {
  int crit = 0;  ///< the multiplier
  int diam = 0, gold = 0, exp = 0, repu = 0, hp = 0;
  int prop = 0;  ///< the element of the stars
  int star = 0;
};

/// The card draw.
struct CardInfo : ModelState {
  int draw = 0;                       ///< draws left
  int diam = 0, gold = 0, atlas = 0;  ///< the numbers in the three rules that earn a draw
  Countdown end;
  CardReward reward;
};
