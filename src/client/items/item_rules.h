#pragma once

#include <string_view>

#include "client/items/item_ref.h"

struct EmhPet;

/// The upgrade level from which a coat can evolve.
inline constexpr int g_coatevo_iReqLeaLv = 34;

/// Whether an item can be broken down into stars.
enum class Decomposable { No, Yes, PlainEquipment };

enum class PetSkillKind { Normal = 0, Evolved = 1 };

// What can be told from an item. A null one gets the neutral answer.
namespace Utility {

/// The look of a coat or a pet; `noLook` for none.
int getCoatIdByCoatPoint(const ItemRef& coat);
int getPetId(const ItemRef& pet);
int getConvertDesCoatType(const ItemRef& item);
bool isCoatCanEvolve(int coatLook, int coatLevel);

/// Whether it can be combined with others of its like: a coat, a pet or a gem.
bool isSynthesisItem(const EmhItem& item);

/// Suit pieces, coats, pets and the props that are made of stars.
Decomposable getIsDecompose(const EmhItem& item);

/// Whether the equipment at that position is reinforced or carries a gem.
bool isReinforceOrGem(int position);
/// The key in "confirmWord.plist" of the question to ask before the item there is used; empty for none.
std::string_view useItemConfirmWordKey(int position);

/// How many locks it takes to lock one more skill.
int getNeedPetSkillLockUnm(const EmhPet* pet, PetSkillKind kind);
bool getIsAllPetSkillLocked(const EmhPet* pet, PetSkillKind kind);

/// An item was dropped on a place of the bag: it joins a stack of its like there, or the two change places.
void sendExchangeOrMerge(const EmhItem& dragged, int position);

}  // namespace Utility
