/*
 * Reads what the player holds from three places: live variables for currencies and stars, the tune
 * counts for skill locks, and the item counts for items.
 */
#include "client/player/wallet.h"

#include <algorithm>
#include <array>

#include "client/client.h"
#include "client/items/items.h"
#include "client/player/player.h"
#include "core/checked.h"
#include "core/constants/player_vars.h"

namespace Utility {

int getCurGlod() { return model().getMyIntVar(var::gold); }

int getCurDia() { return model().getMyIntVar(var::diamond); }

int getCouponCount() { return model().getMyIntVar(var::coupon); }

// Energy is the variable var::hp, which is separate from the fighting value Attributes::hp.
int getCurEnergy() { return model().getMyIntVar(var::hp); }

int getCurStockGolds() { return model().getMyIntVar(var::stock); }

int getCurRep() { return model().getMyIntVar(var::repu); }

// Stops at 0 when more is recorded as spent than held: 500 less 700 gives 0.
int getRepuCoin() { return std::max(0, safeSubtract(getCurRep(), model().getMyIntVar(var::repuBuy))); }

int getStarsWithType(int type) {
  static constexpr std::array stars{var::star1, var::star2, var::star3, var::star4};
  // Types count from 1 and the array from 0, so type 1 finds star1.
  const auto* name = findAt(stars, safeSubtract(type, 1));
  return name ? model().getMyIntVar(*name) : 0;
}

int getCurPetSkillLock() { return model().player.tuneCounts.lock; }

int getItemNum(int id) { return valueAt(model().items.itemCounts, id, -1); }

}  // namespace Utility
