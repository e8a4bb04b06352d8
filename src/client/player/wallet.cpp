#include "client/player/wallet.h"

#include <algorithm>
#include <array>

#include "client/client.h"
#include "client/items/items.h"
#include "client/player/player.h"
#include "core/checked.h"
#include "core/constants/player_vars.h"

namespace Utility {

int getCurGlod() { return client().getMyIntVar(var::gold); }

int getCurDia() { return client().getMyIntVar(var::diamond); }

int getCouponCount() { return client().getMyIntVar(var::coupon); }

int getCurEnergy() { return client().getMyIntVar(var::hp); }

int getCurStockGolds() { return client().getMyIntVar(var::stock); }

int getCurRep() { return client().getMyIntVar(var::repu); }

int getRepuCoin() { return std::max(0, safeSubtract(getCurRep(), client().getMyIntVar(var::repuBuy))); }

int getStarsWithType(int type) {
  static constexpr std::array stars{var::star1, var::star2, var::star3, var::star4};
  const auto* name = findAt(stars, safeSubtract(type, 1));
  return name ? client().getMyIntVar(*name) : 0;
}

int getCurPetSkillLock() { return client().player.tuneCounts.lock; }

int getItemNum(int id) { return valueAt(client().items.itemCounts, id, -1); }

}  // namespace Utility
