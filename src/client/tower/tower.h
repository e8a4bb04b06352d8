#pragma once

#include "client/model_state.h"

/// The trial tower.
struct TowerInfo : ModelState {
  int floor = 0;
  int record = 0;                   ///< highest floor reached
  int fcount = 0;                   ///< attempts left
  int bcount = 0;                   ///< attempts bought today
  bool towerFastFightFlag = false;  ///< the automatic fight is free
  int towerAutoFightResult = 0;     ///< "start": the floor on which the last automatic fight began
  /// The floor on which the fight that a battle shows takes place; through `noteFightFloor`.
  int iCurFloor = 0;
};

/// The tower's floor is the one of the fight that is shown next: one asked for, or a report's that is watched.
void noteFightFloor();
