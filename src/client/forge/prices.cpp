/*
 * Works out what the forge's services cost. Gems, crystals and slot openers start from the price
 * list in the forge's state and end in the discount. Missing stones, the removal of gems and
 * synthesis are priced from the game's configuration and take no discount.
 */
#include "client/forge/prices.h"

#include <array>

#include "client/client.h"
#include "client/forge/forge.h"
#include "client/forge/gems.h"
#include "client/player/player.h"
#include "core/checked.h"
#include "core/config/equipment.h"

namespace forgePrice {
namespace {

const ForgeInfo& listed() { return model().forge.forgeInfo; }

/// In doubles, as the server reckons it: whole numbers would round some prices differently.
int discounted(int price) {
  // The percentage is what remains to be paid: at 80, a price of 250 becomes 200, while at 0 it
  // stays 250.
  const int percentage = listed().discount;
  return percentage > 0 ? clampToInt(price * (percentage / 100.0)) : price;
}

}  // namespace

int ofGems(int gemId, int count) {
  const ForgeInfo& info = listed();
  // The order must follow the item ids, because the id minus that of the blue gem is the index:
  // orange is 10018 - 10014 = 4. `ForgeInfo` declares red before yellow, so its order would not
  // do.
  const std::array byId{info.blueGemPrice,   info.yellowGemPrice, info.redGemPrice,
                        info.purpleGemPrice, info.orangeGemPrice, info.greenGemPrice};
  // The discount applies once, to the whole sum, so that rounding happens once and not for each
  // gem.
  return discounted(safeMultiply(count, valueAt(byId, safeSubtract(gemId, itemId::blueGem))));
}

int ofCrystals(int count) { return discounted(safeMultiply(count, listed().crystalPrice)); }

int ofSlotOpener(int tier) { return discounted(valueAt(listed().slotPrices, tier - 1)); }

// Any use but `Reinforce` reads the reset prices. A negative level has tier 0 and so index -1,
// which yields `unlisted`.
int ofMissingStone(int equipmentLevel, StuffUse use, int unlisted) {
  const auto& byTier = use == StuffUse::Reinforce ? g_equ_viPriceRein : g_equ_viPriceReset;
  return valueAt(byTier, Utility::getStuffLevel(equipmentLevel, use) - 1, unlisted);
}

int ofRemovingGem(int gemLevel) { return steppedValue(g_equ_iPriceRemove, g_equ_iPriceRemoveAdd, gemLevel); }

int ofSynthesis() {
  return steppedValue(g_equ_iPriceCraftBase, g_equ_iPriceCraftAdd, model().player.systemInfo.craftCount);
}

}  // namespace forgePrice
