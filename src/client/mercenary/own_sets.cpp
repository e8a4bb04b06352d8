/*
 * Lists the player's three equipment sets in order, judging each by the coat at its position.
 */
#include "client/mercenary/own_sets.h"

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/player/player_queries.h"
#include "core/constants/player_vars.h"

std::vector<OwnSet> ownSets() {
  const int inUse = Utility::getCurSet();
  std::vector<OwnSet> sets;
  for (int set = 0; set < 3; ++set) {
    const auto coat = model().bag.getItemByPos<EmhCoat>(position::coat(set));
    if (!coat) {
      // A set without a coat still gets an entry, so position and index agree; its coat stays -1
      // and its level 0.
      sets.push_back({.index = set});
      continue;
    }
    // With set 1 in use, set 1 shows the player's icon, while 0 and 2 show their own coat's
    // iCoatId.
    sets.push_back({.index = set,
                    .coat = set == inUse ? model().getMyIntVar(var::icon) : coat->iCoatId,
                    .name = Utility::getCurName(),
                    .level = Utility::getCurLevel()});
  }
  return sets;
}
