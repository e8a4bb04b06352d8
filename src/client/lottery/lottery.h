#pragma once

#include <array>
#include <memory>

#include "client/model_state.h"

struct EmhCoat;

/// The treasure dig.
struct LotteryInfo : ModelState {
  int lottery = 0;            ///< digs left
  int change = 0;             ///< changes made to this throw
  std::array<int, 6> dice{};  ///< faces; 0 shows a question mark
  int lucky = 0;
  int gold = 0;                         ///< above 0 while a result waits to be taken
  std::shared_ptr<const EmhCoat> coat;  ///< won along with the gold; null for none
};
