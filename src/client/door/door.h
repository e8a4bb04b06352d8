#pragma once

#include <string>
#include <vector>

#include "client/items/rewards.h"

struct DoorMonster {
  int mid = 0;
  std::string mname;
  int icon = 0;  ///< the coat's look
};

/// The ladder of doors.
struct DoorInfo {
  int doorStage = 0;   ///< 0 to 9
  int doorHearts = 0;  ///< ten points a heart
  int doorSkipsLeft = 0;
  int doorSkipsTotal = 0;           ///< skips of the whole ladder
  std::vector<int> doorSkipPrices;  ///< the price of each skip
  int doorWarrior = 0;              ///< warrior stones won
  std::vector<DoorMonster> monsters;
  std::vector<ArchShopData> doorShop;
};
