#include "client/bag/worn.h"

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/constants/player_vars.h"

int Utility::getCurCoatLevel() {
  const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(client().getMyIntVar(var::equIdx)));
  return coat ? coat->iUpLevel : 1;
}

bool Utility::isSuitCoatInBody(const EmhEquipment& equipment, int set) {
  constexpr int idsPerWeaponClass = 1000;
  const int weaponClass = equipment.iType == EmhEquipment::weaponType ? equipment.iItemId / idsPerWeaponClass : -1;
  const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(set));
  return coat && coat->iWeaponType == weaponClass;
}
