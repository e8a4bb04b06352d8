#pragma once

#include "core/config/vip_allowances.h"

// The player's VIP level, and what it allows each day.
namespace Utility {

int getVipLevel();
bool getIsVip();

int getVipTimes(VipAllowance allowance, int vipLevel);
/// At the player's own level.
int getVipTimes(VipAllowance allowance);
/// Whether a higher VIP level would allow more.
bool getHasMoreTimesVip(VipAllowance allowance);

/// May be negative.
int getCurLeftExGoldTimes();
/// How many gold exchanges one batch makes.
int getExchangeGoldBatchCount();

}  // namespace Utility
