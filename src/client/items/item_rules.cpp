/*
 * Answers questions about items from their ids, levels and locks, and picks the bag request for a
 * dropped item. Some functions take the item itself, while others take a bag position and look it
 * up in the model.
 */
#include "client/items/item_rules.h"

#include <algorithm>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/forge/gems.h"
#include "client/player/system_buff.h"
#include "core/coat_looks.h"
#include "core/config/catalogue.h"
#include "core/lists.h"

namespace Utility {

int getCoatIdByCoatPoint(const ItemRef& coat) { return coat ? itemId::coatLookOf(coat->iItemId) : noLook; }

int getPetId(const ItemRef& pet) {
  // The remainder drops whole evolution steps, so a pet's ids that lie one step apart share a
  // look.
  return pet ? safeSubtract(pet->iItemId, itemId::firstPet) % EmhPet::evolvedIdStep : noLook;
}

int getConvertDesCoatType(const ItemRef& item) { return item ? getConvertDesCoatType(item->iItemId) : -1; }

bool isCoatCanEvolve(int coatLook, int coatLevel) {
  return coatLevel >= g_coatevo_iReqLeaLv && model().systemBuff.coatevo &&
         contains(g_coatid_4, coatLook / superLookFactor + itemId::firstCoat);
}

bool isSynthesisItem(const EmhItem& item) {
  if (item.iKind == ItemKind::Prop) return gems::isGem(item.iItemId);
  return item.iKind == ItemKind::Coat || item.iKind == ItemKind::Pet;
}

bool isReinforceOrGem(int position) {
  const auto equipment = model().bag.getItemByPos<EmhEquipment>(position);
  return equipment && (equipment->iUpLevel >= 1 || std::ranges::any_of(equipment->gem, &GemSlot::holdsGem));
}

std::string_view useItemConfirmWordKey(int position) {
  const auto box = model().bag.getItemByPos<EmhBox>(position);
  // No item, or one that is no box, counts as type 0, which matches no case and so asks nothing.
  switch (box ? box->iType : 0) {
    case 15: return "box_warning1";
    case 17: return "box_warning2";
    case 19: return "box_warning3";
    default: return {};
  }
}

int getNeedPetSkillLockUnm(const EmhPet* pet, PetSkillKind kind) {
  if (!pet) return 1;
  // Evolved skills count every plain cell as locked too: with two evolved locks the result is
  // skillCellCount + 3, against 3 for two plain locks.
  const auto locked = kind == PetSkillKind::Evolved
                          ? EmhPet::skillCellCount + std::ranges::count(pet->vEvoSkillLockList, true)
                          : std::ranges::count(pet->skillLocks, true);
  return static_cast<int>(locked) + 1;
}

bool getIsAllPetSkillLocked(const EmhPet* pet, PetSkillKind kind) {
  // At level 7 the left side is 7 / 3 + 3 = 5, so this holds for plain skills when exactly four
  // are locked.
  return pet && pet->iUpLevel / 3 + 3 == getNeedPetSkillLockUnm(pet, kind);
}

void sendExchangeOrMerge(const EmhItem& dragged, int position) {
  const auto stack = model().bag.getItemByPos<EmhProp>(position);
  // An empty place, a different item or a prop that does not stack leads to an exchange.
  if (stack && stack->isNum && stack->iItemId == dragged.iItemId) {
    BagRequests::sendItemMerge(dragged.iPos, position);
  } else {
    BagRequests::sendEquExchange(dragged.iPos, position);
  }
}

Decomposable getIsDecompose(const EmhItem& item) {
  constexpr int firstStarProp = 10014, lastStarProp = 10019;
  switch (item.iKind) {
    case ItemKind::Equipment: {
      const auto* equipment = dynamic_cast<const EmhEquipment*>(&item);
      return equipment && equipment->iSuitId > 0 ? Decomposable::Yes : Decomposable::PlainEquipment;
    }
    case ItemKind::Prop:
      // Both bounds are included, so six prop ids qualify.
      return item.iItemId >= firstStarProp && item.iItemId <= lastStarProp ? Decomposable::Yes : Decomposable::No;
    case ItemKind::Coat:
    case ItemKind::Pet: return Decomposable::Yes;
    default: return Decomposable::No;
  }
}

}  // namespace Utility
