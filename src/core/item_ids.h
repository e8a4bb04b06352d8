#pragma once

#include "core/checked.h"

/// What an item is. The first five are also the kinds of the inventory's records.
enum class ItemKind {
  None = 0,
  Equipment = 1,
  Prop = 2,
  Coat = 3,
  Pet = 4,
  Box = 5,
  Glyph = 6,
  TombItem = 7,  ///< most currencies fall in this range too
  Amulet = 50000,
};

namespace itemId {

// Where the ranges begin.
inline constexpr int firstProp = 10000, firstCoat = 20000, firstPet = 30000, firstBox = 40000;
inline constexpr int firstAmulet = 50000, firstTombItem = 90000, firstGlyph = 90100;

// Currencies, and what rewards count like them.
inline constexpr int diamond = 90001, gold = 90002, coupon = 90003, experience = 90004;
inline constexpr int reputation = 90005, energy = 90006, reputationCoin = 90007, refineStone = 90008;
inline constexpr int unknownCurio = 90010;  ///< the five known kinds follow it: see `getCurioId`
inline constexpr int warriorStone = 90016, spirit = 90017, holyWater = 90018, blueEnergy = 90019, redEnergy = 90020;
inline constexpr int star = 91000, lastStar = 91004;  ///< the star of attribute n, 1 to 4, is `star + n`
inline constexpr int petEnergy = 99888, soul = 99999;

/// Whether the id lies in the range, both ends included.
constexpr bool within(int id, int first, int last) { return id >= first && id <= last; }

// A coat's item and the look that its figure wears lie `firstCoat` apart. Either may come from the server, so neither
// way overflows.
constexpr int ofCoatLook(int look) { return safeAdd(look, firstCoat); }
constexpr int coatLookOf(int coatItem) { return safeSubtract(coatItem, firstCoat); }

}  // namespace itemId

/// The look of a figure that has no coat, weapon or pet.
inline constexpr int noLook = -1;

// What can be told from ids alone.
namespace Utility {

ItemKind getItemType(int id);
bool isMoney(int id);
/// The item of curio slot 1 to 5; 0 for any other.
int getCurioId(int slot);
/// Which of the ten masters teaches the skill; 0 for none.
int getSkillMasterIndex(int skillId);

/// The look of a coat or pet item; `noLook` for item 0.
int getCoatId(int coatItemId);
int getPetId(int petItemId);
int getPetType(int type);
/// The look of the weapon in hand: the item when it is of the coat's weapon class, or else the class's plain weapon.
int getWeaponId(int weaponClass, int weaponItemId);

/// The bag position of a slot on a page; -1 for slot -1.
int getEquipPosition(int slot, int page, int pageSize);
int getEmbedGemMaxLevel(int level);

}  // namespace Utility
