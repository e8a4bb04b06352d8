#pragma once

/// What a VIP level raises.
enum class VipAllowance {
  energyPurchases = 0,
  goldExchanges = 1,
  soulSummons = 2,
  slaveCages = 3,
  towerPurchases = 4,
  vipGold = 5,
  arenaPurchases = 6,
  totemGoldFeeds = 7,
};

namespace DataBase {

/// 0 for a level that the server's list does not cover; -1 for an unknown allowance.
int getVipTimes(VipAllowance allowance, int vipLevel);

}  // namespace DataBase
