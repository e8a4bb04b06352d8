#pragma once

#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"

struct FarmLand {
  int lv = 0;
  Countdown time;  ///< until it can feed again
};

/// The pet farm. The pets themselves are items.
struct FarmInfo : ModelState {
  int food = 0;     ///< the food on offer, 0 to 4
  int refresh = 0;  ///< times it was refreshed
  std::vector<FarmLand> lands;
};
