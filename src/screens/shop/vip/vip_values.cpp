/*
 * Builds the list of numbers for the privilege texts of VIP levels 1 to 10. A number's place in
 * the list is its privilege's number less one, so the order here must follow the order of the
 * texts. Some numbers depend on what client().systemBuff has open at the time of the call, so a
 * list that a caller keeps does not follow later changes.
 */
#include "screens/shop/vip/vip_values.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "core/config/arena.h"
#include "core/config/growth.h"

namespace {

using enum VipAllowance;

int t(VipAllowance allowance, int level) { return Utility::getVipTimes(allowance, level); }
/// Arena purchases: those of the honour arena while it is open, else the old arena's one count.
int arena(int level) { return client().systemBuff.arena ? t(arenaPurchases, level) : g_arena_iBuyTimes; }
/// A number that pet evolution, when it is open, raises.
int pets(int open, int closed) { return client().systemBuff.openPetEvolve ? open : closed; }

}  // namespace

std::vector<int> vipPrivilegeValues(int level) {
  switch (level) {
    case 1: return {t(goldExchanges, 1), t(energyPurchases, 1), arena(1), t(vipGold, 1), t(soulSummons, 1)};
    case 2: return {t(goldExchanges, 2), t(vipGold, 2), t(soulSummons, 2), t(slaveCages, 2), t(totemGoldFeeds, 2)};
    // The zero holds the fourth place, so that the slave cages stay fifth.
    case 3: return {t(goldExchanges, 3), t(energyPurchases, 3), t(vipGold, 3), 0, t(slaveCages, 3)};
    case 4:
      // The seventh number is 3 while pet evolution is open, else 2.
      return {t(energyPurchases, 4), t(goldExchanges, 4), 0, t(towerPurchases, 4), 0, t(soulSummons, 4), pets(3, 2), 0};
    case 5: return {t(goldExchanges, 5), 0, 0, t(soulSummons, 5), t(slaveCages, 5), arena(5), t(totemGoldFeeds, 5)};
    case 6: return {t(energyPurchases, 6), 0, t(towerPurchases, 6)};
    case 7: return {t(goldExchanges, 7), 0, pets(4, 3), 0, t(slaveCages, 7)};
    case 8: return {t(energyPurchases, 8), t(slaveCages, 8), t(towerPurchases, 8), t(totemGoldFeeds, 8)};
    case 9: return {t(goldExchanges, 9), t(slaveCages, 9), arena(9)};
    case 10: return {t(goldExchanges, 10), g_treasure_iMaxTimesVip, t(towerPurchases, 10)};
    default: return {};
  }
}
