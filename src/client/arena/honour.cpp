/*
 * Turns honour into a rank, a rank name and the text and goal of the honour bar, using the title
 * thresholds held in the model. The rank follows the honour passed in, while the goal follows the
 * best honour so far, so it does not sink when the current honour drops.
 */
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

namespace {

/// The threshold after the best honour so far; the best itself once it has passed them all.
int thresholdAfterBest() {
  const std::vector<int>& thresholds = model().arenaNew.titleHonour;
  const int best = model().getMyIntVar(var::maxHonour);
  return valueAt(thresholds, thresholdsReached(thresholds, best), best);
}

}  // namespace

std::string getHonourValue() { return fmt::format("{}/{}", model().getMyIntVar(var::honour), thresholdAfterBest()); }

int getHonourTarget() {
  const std::vector<int>& thresholds = model().arenaNew.titleHonour;
  const int target = thresholdAfterBest();
  // With a target of 0 and no thresholds the 0 stands, since back() needs an element.
  return target == 0 && !thresholds.empty() ? thresholds.back() : target;
}

}  // namespace Utility
