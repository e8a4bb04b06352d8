#pragma once

#include <array>

#include "client/model_state.h"

/// The prices of the forge, from "equ.enterforge".
struct ForgeInfo {
  int discount = 0;      ///< "dis": the percentage of a diamond price that is charged; 0 for no discount
  int crystalPrice = 0;  ///< "cry"
  int blueGemPrice = 0, redGemPrice = 0, yellowGemPrice = 0;
  int purpleGemPrice = 0, orangeGemPrice = 0, greenGemPrice = 0;
  std::array<int, 5> slotPrices{};  ///< "slot1" to "slot5": a slot opener of each tier
};

/// What disenchanting the equipment on the bench would give and cost.
struct DisenchantInfo {
  int star = 0;
  int price = 0;
};

struct ForgeState : ModelState {
  ForgeInfo forgeInfo;
  DisenchantInfo disenchantInfo;

  /// Clears the bench after its equipment was disenchanted.
  void finishDisenchant();
};
