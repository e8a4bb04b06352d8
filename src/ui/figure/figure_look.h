#pragma once

#include "core/item_ids.h"

/// What a figure wears. A type picks the skeleton, that is the action files; an id picks the pictures.
struct FigureLook {
  int iCoatType = noLook;
  int iCoatId = noLook;
  int iWeaponId = noLook;
  int iPetId = noLook;
  int iCoatLevel = noLook;
  bool isCoatEvo = false;
};
