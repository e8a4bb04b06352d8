#include "client/arch/spirit.h"

#include "client/arch/arch.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/lists.h"
#include "core/numbered_words.h"

namespace Utility {
namespace {

const ArchInfo& run() { return client().arch.archInfo; }

int spiritLevels() { return static_cast<int>(run().oxygenThresholds.size()); }

}  // namespace

int getArchSpiriteLevel() { return thresholdsReached(run().oxygenThresholds, run().oxygenUsed); }

int getArchSpiritePer() { return safeDivide((spiritLevels() - getArchSpiriteLevel()) * 100, spiritLevels()); }

std::string getArchSpiriteDesc() { return numberedWord("archWord.plist", "sprite_level_", getArchSpiriteLevel() + 1); }

bool isO2Enough() { return getArchSpiriteLevel() < spiritLevels(); }

int getArchNeedEng() {
  const std::vector<int>& costs = run().digEnergyCosts;
  return costs.empty() ? 0 : valueAt(costs, getArchSpiriteLevel(), costs.back());
}

}  // namespace Utility
