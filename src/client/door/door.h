#pragma once

#include <string>
#include <vector>

#include "client/items/rewards.h"
#include "client/model_state.h"

struct DoorMonster {
  int mid = 0;
  std::string mname;
  int icon = 0;  ///< the coat's look
};

/// The ladder of doors.
struct DoorInfo : ModelState {
  int stage = 0;          ///< 0 to 9
  int heart = 0;          ///< heart points, ten a heart
  int skip = 0;           ///< skips left
  int allskip = 0;        ///< skips of the whole ladder
  std::vector<int> gold;  ///< the price of each skip
  int warrior = 0;        ///< warrior stones won
  std::vector<DoorMonster> monsters;
  std::vector<ArchShopData> doorShop;
};
