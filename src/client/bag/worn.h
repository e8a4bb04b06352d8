#pragma once

#include <string>
#include <vector>

struct EmhCoat;
struct EmhEquipment;
struct EmhItem;

// What can be told from the items that the player wears.
namespace Utility {

/// The equipment set in use, one of the three whatever the server says.
int getCurSet();
/// The look of the player's coat, or of a transformation while one lasts; at least 1.
int getCurCoatId();
/// The player's own look gives way to their transformation; any other stays.
int getHenshinCoatId(int look);
/// The weapon class of the coat of the current set, which also picks the skeleton; 1 without one.
int getCurCoatType();
bool getCurCoatEvo();
/// The upgrade level of the coat of the current set; 1 without one.
int getCurCoatLevel();
/// Whether the coat worn in that set uses this weapon's class.
bool isSuitCoatInBody(const EmhEquipment& equipment, int set);
/// How many pieces of its suit are worn in the piece's set, itself included; 0 for a piece that is not worn.
int statsSuitEquCount(const EmhEquipment& equipment);

/// The look of the weapon in hand; `noLook` without a coat.
int getWeaponId(const EmhCoat* coat, const EmhItem* weapon);
int getCurWeaponId();

/// Add the textures of what the current set wears to a preload list.
void preLoadCurCoatImages(std::vector<std::string>& list);
void preLoadCurPetImages(std::vector<std::string>& list);

}  // namespace Utility
