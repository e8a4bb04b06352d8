/*
 * Sorts item ids into kinds by numeric range and converts between item ids and the numbers used
 * for looks, slots and levels.
 */
#include "core/item_ids.h"

#include <algorithm>

#include "core/lists.h"
#include "core/skill_groups.h"

namespace Utility {
namespace {

constexpr int curioSlots = 5;
constexpr int weaponsPerClass = 1000;

/// Ids come from the server, so a nonsensical one must not overflow.
int numberFrom(int first, int id) { return id == 0 ? noLook : std::max(id, -first) - first; }

}  // namespace

// Each test relies on the earlier ones having failed, so their order matters. The last three
// ranges are carved out of the box ids, and what falls outside them is a box.
ItemKind getItemType(int id) {
  if (id <= 0) return ItemKind::None;
  if (id < itemId::firstProp) return ItemKind::Equipment;
  if (id < itemId::firstCoat) return ItemKind::Prop;
  if (id < itemId::firstPet) return ItemKind::Coat;
  if (id < itemId::firstBox) return ItemKind::Pet;
  if (itemId::within(id, itemId::firstGlyph, itemId::firstGlyph + 99)) return ItemKind::Glyph;
  if (itemId::within(id, itemId::firstTombItem, itemId::firstTombItem + 19)) return ItemKind::TombItem;
  if (itemId::within(id, itemId::firstAmulet, itemId::firstAmulet + 1000)) return ItemKind::Amulet;
  return ItemKind::Box;
}

bool isMoney(int id) {
  return itemId::within(id, itemId::diamond, itemId::reputationCoin) ||
         itemId::within(id, itemId::star, itemId::lastStar) || id == itemId::petEnergy || id == itemId::soul;
}

int getCurioId(int slot) { return itemId::within(slot, 1, curioSlots) ? itemId::unknownCurio + slot : 0; }

// Masters count from 1, which leaves 0 for a skill that none of them has.
int getSkillMasterIndex(int skillId) {
  for (int index = 0; index < std::ssize(skillsOfMasters); ++index) {
    if (contains(skillsOfMasters[index], skillId)) return index + 1;
  }
  return 0;
}

int getCoatId(int coatItemId) { return numberFrom(itemId::firstCoat, coatItemId); }

int getPetId(int petItemId) { return numberFrom(itemId::firstPet, petItemId); }

int getPetType(int type) { return type == 0 ? noLook : type; }

// The thousands of a weapon id are its class: 3012 is kept for class 3, but for class 2 the result
// is plain 2.
int getWeaponId(int weaponClass, int weaponItemId) {
  return weaponItemId != 0 && weaponItemId / weaponsPerClass == weaponClass ? weaponItemId : weaponClass;
}

// Slot 2 on page 1 with 10 to a page is position 12; the -1 passes through unchanged.
int getEquipPosition(int slot, int page, int pageSize) { return slot == -1 ? -1 : slot + page * pageSize; }

// Levels 1 to 10 give 0, 11 to 20 give 1; lower levels count as 1.
int getEmbedGemMaxLevel(int level) { return (std::max(level, 1) - 1) / 10; }

}  // namespace Utility
