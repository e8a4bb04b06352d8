/*
 * Derives the explorer's spirit from the oxygen used and the tables in ArchInfo. The other results
 * all build on getArchSpiriteLevel, which counts the thresholds of p1 that archTime has reached;
 * nothing is cached.
 */
#include "client/arch/spirit.h"

#include "client/arch/arch.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/lists.h"
#include "core/words.h"

namespace Utility {
namespace {

const ArchInfo& run() { return model().arch.archInfo; }

int spiritLevels() { return static_cast<int>(run().p1.size()); }

}  // namespace

int getArchSpiriteLevel() { return thresholdsReached(run().p1, run().archTime); }

// Multiplying before the integer division keeps the fraction: 2 of 5 levels sunk gives 3 * 100 / 5
// = 60. Without thresholds the divisor is 0, hence safeDivide.
int getArchSpiritePer() { return safeDivide((spiritLevels() - getArchSpiriteLevel()) * 100, spiritLevels()); }

// Words are numbered from 1, levels from 0.
std::string getArchSpiriteDesc() { return numberedWord("archWord.plist", "sprite_level_", getArchSpiriteLevel() + 1); }

bool isO2Enough() { return getArchSpiriteLevel() < spiritLevels(); }

int getArchNeedEng() {
  const std::vector<int>& costs = run().p2;
  // The last cost stands in for a level beyond the table; the empty check must come first, as
  // back() needs an element.
  return costs.empty() ? 0 : valueAt(costs, getArchSpiriteLevel(), costs.back());
}

}  // namespace Utility
