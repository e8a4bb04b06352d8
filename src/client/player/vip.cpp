/*
 * Works out daily allowances from the VIP level and compares them with the day's counts in the
 * model.
 */
#include "client/player/vip.h"

#include <algorithm>

#include "client/client.h"
#include "client/player/player.h"
#include "core/checked.h"
#include "core/constants/player_vars.h"

namespace Utility {
namespace {

constexpr int highestVipLevel = 9;
constexpr int exchangesPerBatch = 10;

}  // namespace

int getVipLevel() { return model().getMyIntVar(var::vip); }

bool getIsVip() { return getVipLevel() != 0; }

int getVipTimes(VipAllowance allowance, int vipLevel) { return DataBase::getVipTimes(allowance, vipLevel); }

int getVipTimes(VipAllowance allowance) { return getVipTimes(allowance, getVipLevel()); }

bool getHasMoreTimesVip(VipAllowance allowance) {
  // Tries levels from 9 down to just above the player's own. At level 9 the loop has nothing to
  // try and the answer is false.
  for (int level = highestVipLevel; level > std::max(getVipLevel(), -1); --level) {
    if (getVipTimes(allowance, level) > getVipTimes(allowance)) return true;
  }
  return false;
}

int getCurLeftExGoldTimes() {
  return safeSubtract(getVipTimes(VipAllowance::goldExchanges), model().player.systemInfo.goldExchanges);
}

// With 25 exchanges left a batch makes 10, with 4 left it makes 4. A negative remainder passes
// through.
int getExchangeGoldBatchCount() { return std::min(getCurLeftExGoldTimes(), exchangesPerBatch); }

}  // namespace Utility
