/*
 * Finds the stone tier for an equipment level and a use, and from it the stone's item id or the
 * player's count for that tier. The other functions go through `getStuffLevel`, whose tiers start
 * at 1, so they subtract 1 to get an index.
 */
#include "client/forge/materials.h"

#include <algorithm>
#include <array>

#include "client/client.h"
#include "client/player/player.h"
#include "core/checked.h"

namespace Utility {
namespace {

/// For each use, the last equipment level of tiers 1 to 3.
using TierLevels = std::array<int, 3>;
constexpr TierLevels g_equ_iLvUseRein{30, 60, 90}, g_equ_iLvUseReset{30, 60, 90}, g_equ_iLvUseSlot{30, 60, 90};
// `StuffUse` is the index into this table and into `tierItemsByUse`, so both must keep the order
// of the enum.
constexpr std::array tierLevelsByUse{g_equ_iLvUseRein, g_equ_iLvUseReset, g_equ_iLvUseSlot};

using TierItems = std::array<int, 4>;
constexpr std::array tierItemsByUse{TierItems{10001, 10002, 10003, 10047}, TierItems{10004, 10005, 10006, 10048},
                                    TierItems{10007, 10008, 10009, 10050}};

}  // namespace

// The limits belong to the lower tier, since `lower_bound` stops at the first one that is not
// below the level: 30 gives tier 1, 31 gives 2, 90 gives 3 and 91 gives 4. A use outside the table
// gives 0 as well.
int getStuffLevel(int equipmentLevel, StuffUse use) {
  const TierLevels* levels = findAt(tierLevelsByUse, static_cast<int>(use));
  if (!levels || equipmentLevel < 0) return 0;
  return 1 + static_cast<int>(std::ranges::lower_bound(*levels, equipmentLevel) - levels->begin());
}

// Reinforcing at level 45 is tier 2, so index 1 and item 10002. A negative level has tier 0 and so
// index -1, which lies outside the list.
int getStuffId(int equipmentLevel, StuffUse use) {
  return valueAt(valueAt(tierItemsByUse, static_cast<int>(use)), getStuffLevel(equipmentLevel, use) - 1);
}

int getCurResetCount(int equipmentLevel) {
  return valueAt(model().player.tuneCounts.reset, getStuffLevel(equipmentLevel, StuffUse::Reset) - 1);
}

int getCurReinCount(int equipmentLevel) {
  return valueAt(model().player.tuneCounts.rein, getStuffLevel(equipmentLevel, StuffUse::Reinforce) - 1);
}

}  // namespace Utility
