#pragma once

#include "client/items/item_rules.h"

// What the opener of a skill's pop-up hands to it.

/// For `LayerId::CoatEvoSkillInfo`.
struct CoatEvoSkillArg {
  int skill = 0;
  int slot = 0;
  int coatPos = 0;
  bool locked = false;
};

/// For `LayerId::PetSkillInfo`.
struct petSkillArg {
  int skill = 0;
  int petLook = 0;
  int slot = 0;
  bool locked = false;
  int petPos = 0;
  PetSkillKind kind = PetSkillKind::Normal;
};
