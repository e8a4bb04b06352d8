#include "core/config/vip_allowances.h"

#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/config/growth.h"
#include "core/config/slave.h"
#include "core/config/soul.h"
#include "core/config/system.h"

int DataBase::getVipTimes(VipAllowance allowance, int vipLevel) {
  const int countedFromVip1 = safeSubtract(vipLevel, 1);
  switch (allowance) {
    case VipAllowance::energyPurchases: return valueAt(g_sys_vBuyEnergyTimes, vipLevel);
    case VipAllowance::goldExchanges: return valueAt(g_sys_vExGoldTimes, vipLevel);
    case VipAllowance::soulSummons: return valueAt(g_soul_vCallTimes, countedFromVip1);
    case VipAllowance::slaveCages: return valueAt(g_slave_vPriceCageLimit, vipLevel);
    case VipAllowance::towerPurchases: return valueAt(g_tower_vAddLimit, vipLevel);
    case VipAllowance::vipGold: return valueAt(g_sys_vGoldVip, countedFromVip1);
    case VipAllowance::arenaPurchases: return valueAt(g_sys_vBuyArenaTimes, vipLevel);
    case VipAllowance::totemGoldFeeds: return valueAt(g_wizard_vGoldTimes, countedFromVip1);
  }
  return -1;
}
