/*
 * Holds the gem choice of each slot record and turns it into a bag position when it is time to
 * embed.
 */
#include "screens/home/forge/chosen_gems.h"

#include <vector>

#include "client/bag/stock.h"
#include "client/items/item.h"
#include "core/lists.h"

void ChosenGems::place(int record, const EmhItem& gem) {
  clear(record);
  // Gems of this kind left beside the placed one. With two in the bag, spare is 1: the first slot
  // wanting any such gem keeps its choice, the second loses it.
  int spare = Utility::getItemCount({.id = gem.iItemId, .level = gem.iUpLevel}) - 1;
  for (ChosenGem& other : records_) {
    const bool wantsItsLike = !other.position && other.id == gem.iItemId && other.level == gem.iUpLevel;
    if (other.position == gem.iPos || (wantsItsLike && spare-- < 1)) other = {};
  }
  records_[record] = {gem.iItemId, gem.iUpLevel, gem.iPos};
}

std::optional<int> ChosenGems::positionFor(int record) const {
  const ChosenGem& chosen = records_[record];
  std::vector<int> candidates = Utility::getItemPostionList({.id = chosen.id, .level = chosen.level});
  if (chosen.position) return Utility::contains(candidates, *chosen.position) ? chosen.position : std::nullopt;

  // Gems dragged to a slot are reserved for it.
  std::erase_if(candidates, [this](int position) { return findBy(records_, &ChosenGem::position, position); });
  if (candidates.empty()) return std::nullopt;
  return candidates.back();
}
