#pragma once

struct EmhEquipment;

// What can be told from the items that the player wears.
namespace Utility {

/// The upgrade level of the coat of the current set; 1 without one.
int getCurCoatLevel();
/// Whether the coat worn in that set uses this weapon's class.
bool isSuitCoatInBody(const EmhEquipment& equipment, int set);

}  // namespace Utility
