#include "client/player/unlocks.h"

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/config/activities.h"
#include "core/config/adventure.h"
#include "core/config/arena.h"
#include "core/config/equipment.h"
#include "core/config/growth.h"
#include "core/config/pet.h"
#include "core/config/risk.h"
#include "core/config/slave.h"
#include "core/config/soul.h"
#include "core/lists.h"
#include "core/state/app_flags.h"

void Utility::checkUnLockFunction(int level) {
  struct Unlock {
    UnlockFeature feature;
    int level;
    bool offered = true;
  };
  using enum UnlockFeature;
  const SystemBuff& open = client().systemBuff;
  const Unlock unlocks[] = {
      {Treasure, g_treasure_iReqLevel},
      {Slaves, g_slave_iReqLevel, !g_isNoCharge},
      {Souls, g_soul_iReqLevel},
      {Pets, g_pet_iReqLevel},
      {Training, g_train_iReqLevel},
      {Tower, g_tower_iReqLevel},
      {Arena, g_arena_iReqLevel},
      {Risk, g_risk_iReqLevel},
      {FirstMercenary, g_mer_iLevelUnLockMerOne},
      {SecondMercenary, g_mer_iLevelUnLockMerTwo},
      {Conversion, g_convert_iReqLevel},
      {ChallengeTour, g_chaltour_iReqLevel, open.chaltour},
      {Stars, g_star_iReqLevel},
      {SkillDefiance, g_skillDefy_iReqLevel, open.skres},
      {Arch, g_arch_iReqLevel, open.arch},
      {ArchShop, g_arch_iReqLevel, open.arch},
      {Auction, g_auction_iReqLevel, open.auc},
      {Wizard, g_wizard_iReqLevel, open.wizard},
  };
  for (const Unlock& unlock : unlocks) {
    if (unlock.level == level && unlock.offered && !contains(g_sys_vUnlock, unlock.feature)) {
      g_sys_vUnlock.push_back(unlock.feature);
    }
  }
}
