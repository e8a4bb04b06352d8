#pragma once

#include "client/forge/materials.h"

// What the forge charges. The server has the last word: these are for showing and asking.
namespace forgePrice {

// In diamonds, with the discount.
int ofGems(int gemId, int count);
int ofCrystals(int count);
int ofSlotOpener(int tier);

/// The gold that stands in for a reinforce or reset stone; `unlisted` for a tier that the server named no price for.
int ofMissingStone(int equipmentLevel, StuffUse use, int unlisted = 0);
int ofRemovingGem(int gemLevel);
/// It rises with every synthesis of the day.
int ofSynthesis();

}  // namespace forgePrice
