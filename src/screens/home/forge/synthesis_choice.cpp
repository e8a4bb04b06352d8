/*
 * Picks the materials for synthesizing an item and checks those that the player places by hand.
 * Materials are kept as bag positions, not as items, and material() looks them up when asked. Both
 * ways of filling the slots end in dropWhatCannotServe(), which applies the limits of the item's
 * recipe.
 */
#include "screens/home/forge/synthesis_choice.h"

#include <algorithm>
#include <vector>

#include "client/bag/bag.h"
#include "client/bag/stock.h"
#include "client/client.h"
#include "client/forge/gems.h"
#include "client/items/item_rules.h"

namespace {

int getSynNeedLevel(const EmhItem& item) { return item.isEvolve ? item.iEvolveLevel : 0; }

bool isPetWithoutSkills(int position) {
  const auto pet = client().bag.getItemByPos<EmhPet>(position);
  return pet && !pet->haveSkill();
}

/// An evolving coat takes no materials, and an evolved one no second while it lacks stones.
void dropWhatCannotServe(SynthesisChoice& choice, const EmhItem& item) {
  const Recipe recipe = recipeOf(item);
  if (recipe == Recipe::Evolution) choice.materials = {};
  if (recipe == Recipe::EvolvedCoat && choice.evolveStones < item.iEvolveLevel) choice.materials[1].reset();
}

}  // namespace

// The order matters: pets are told by kind and primary gems by id before the coat test. Whatever
// is left, including an item that is no coat at all, counts as Recipe::Coat.
Recipe recipeOf(const EmhItem& item) {
  if (item.iKind == ItemKind::Pet) return item.isEvolve ? Recipe::EvolvedPet : Recipe::Pet;
  if (gems::isPrimary(item.iItemId)) return Recipe::PrimaryGem;
  const auto* coat = dynamic_cast<const EmhCoat*>(&item);
  if (!coat || !Utility::isCoatCanEvolve(coat->iCoatId, coat->iUpLevel)) return Recipe::Coat;
  return coat->isEvolve ? Recipe::EvolvedCoat : Recipe::Evolution;
}

SynthesisChoice SynthesisChoice::defaultChooseSyn(const EmhItem& item) {
  std::vector<int> copies = Utility::getItemPostionList(
      {.id = item.iItemId - item.evolvedIdOffset(), .level = getSynNeedLevel(item), .except = item.iPos});
  // Pets without skills come first and are so used up before those with skills. The rest keep
  // their order.
  std::ranges::stable_partition(copies, isPetWithoutSkills);

  SynthesisChoice choice{.candidates = static_cast<int>(copies.size())};
  std::copy_n(copies.begin(), std::min(copies.size(), choice.materials.size()), choice.materials.begin());
  if (item.isEvolve) {
    const ItemQuery stone{.id = itemId::evolveStone, .level = 0};
    const std::vector<int> stacks = Utility::getItemPostionList(stone);
    // For an evolved item the candidates are stacks of stones, not copies. The needed number may
    // be spread out: with level 3 and stacks of 2 and 1, the total of 3 is enough and the first
    // stack's position fills the second slot.
    choice.candidates = static_cast<int>(stacks.size());
    choice.evolveStones = Utility::getItemCount(stone);
    if (!stacks.empty() && choice.evolveStones >= item.iEvolveLevel) choice.materials[1] = stacks.front();
  }
  dropWhatCannotServe(choice, item);
  return choice;
}

bool SynthesisChoice::place(const EmhItem& item, int slot, const EmhItem& material) {
  const bool fits =
      material.iItemId == item.iItemId && material.iUpLevel == getSynNeedLevel(item) && material.iPos != item.iPos;
  if (!fits) return false;
  // Empties the slot that already holds this material, so moving it to another slot cannot count
  // one item twice.
  std::ranges::replace(materials, material.iPos, std::optional<int>());
  materials[slot] = material.iPos;
  dropWhatCannotServe(*this, item);
  return true;
}

ItemRef SynthesisChoice::material(int slot) const {
  return materials[slot] ? client().bag.getItemByPos(*materials[slot]) : nullptr;
}
