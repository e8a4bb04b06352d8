#include "client/arena/honour.h"

#include "client/arena/arena_new.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/constants/player_vars.h"
#include "core/lists.h"
#include "core/words.h"

namespace Utility {

int getHonourRank1(int honour) {
  const std::vector<int>& thresholds = model().arenaNew.titleHonour;
  return honour <= 0 || thresholds.empty() ? 1 : thresholdsReached(thresholds, honour);
}

std::string getHonourRank(int rank) { return numberedWord("arenaWord.plist", "honour", rank); }

std::string getHonourValue() {
  ArenaNewInfo& arena = model().arenaNew;
  const int best = model().getMyIntVar(var::maxHonour);
  const int target = valueAt(arena.titleHonour, thresholdsReached(arena.titleHonour, best), best);
  arena.nextHonour = target == 0 && !arena.titleHonour.empty() ? arena.titleHonour.back() : target;
  return fmt::format("{}/{}", model().getMyIntVar(var::honour), target);
}

}  // namespace Utility
