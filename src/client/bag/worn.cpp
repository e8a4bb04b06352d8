
/*
 * Answers questions about the equipment set in use, mainly its coat and weapon, and gathers the
 * images to load for the coat and the pet. The current set leads to the coat's position, and the
 * coat's weapon type then decides which weapons fit and how they look.
 */
#include <algorithm>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "core/constants/player_vars.h"
#include "ui/figure/figure_paths.h"

namespace Utility {
namespace {

constexpr int placesPerSet = 10;

std::shared_ptr<const EmhCoat> currentCoat() { return model().bag.getItemByPos<EmhCoat>(position::coat(getCurSet())); }

}  // namespace

// The clamp keeps the positions derived from the set within the three sets: 5 becomes 2, and -1
// becomes 0.
int getCurSet() { return std::clamp(model().getMyIntVar(var::equIdx), 0, position::setCount - 1); }

int getCurCoatId() { return std::max(1, model().getMyIntVar(var::icon)); }

// Only a look equal to the icon variable, read with false, is replaced; others come back
// unchanged.
int getHenshinCoatId(int look) { return look == model().getMyIntVar(var::icon, false) ? getCurCoatId() : look; }

int getCurCoatType() {
  const auto coat = currentCoat();
  return coat ? coat->iWeaponType : 1;
}

bool getCurCoatEvo() {
  const auto coat = currentCoat();
  return coat && coat->isEvolve;
}

int getCurCoatLevel() {
  const auto coat = currentCoat();
  return coat ? coat->iUpLevel : 1;
}

bool isSuitCoatInBody(const EmhEquipment& equipment, int set) {
  constexpr int idsPerWeaponClass = 1000;
  // The division drops the last three digits, so item 3012 has class 3. What is no weapon gets -1.
  const int weaponClass = equipment.iType == EmhEquipment::weaponType ? equipment.iItemId / idsPerWeaponClass : -1;
  const auto coat = model().bag.getItemByPos<EmhCoat>(position::coat(set));
  return coat && coat->iWeaponType == weaponClass;
}

int statsSuitEquCount(const EmhEquipment& equipment) {
  // An item that is not worn, or has no suit id above 0, counts no pieces.
  if (!position::isWorn(equipment.iPos) || equipment.iSuitId < 1) return 0;
  return static_cast<int>(std::ranges::count_if(model().bag.bodyItems, [&](const ItemRef& item) {
    const auto piece = itemAs<EmhEquipment>(item);
    return piece && piece->iSuitId == equipment.iSuitId && piece->iPos / placesPerSet == equipment.iPos / placesPerSet;
  }));
}

int getWeaponId(const EmhCoat* coat, const EmhItem* weapon) {
  // Without a coat there is no look at all; with a coat but no weapon, item id 0 is passed on.
  return coat ? getWeaponId(coat->iWeaponType, weapon ? weapon->iItemId : 0) : noLook;
}

int getCurWeaponId() {
  // The raw pointers hold because the temporary references behind them live until the call has
  // returned.
  return getWeaponId(currentCoat().get(), model().bag.getItemByPos(position::weapon(getCurSet())).get());
}

void preLoadCurCoatImages(std::vector<std::string>& list) {
  preLoadCurCoatImages(list, getCurCoatType(), getCurCoatId());
}

void preLoadCurPetImages(std::vector<std::string>& list) {
  // Without a pet in the current set the list stays as it was.
  if (const ItemRef pet = model().bag.getItemByPos(position::pet(getCurSet()))) preLoadCurPetImages(list, pet->iItemId);
}

}  // namespace Utility
