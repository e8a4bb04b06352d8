#include "client/player/unlocks.h"

#include "client/features/feature_table.h"
#include "core/lists.h"

void Utility::checkUnLockFunction(int level) {
  using When = FeatureUnlock::When;
  for (const FeatureInfo& info : featureTable()) {
    if (!info.unlock || *info.level != level || contains(g_sys_vUnlock, info.unlock->type)) continue;
    const When queued = info.unlock->queued;
    if (queued == When::Always || (queued == When::Offered && info.isOffered())) {
      g_sys_vUnlock.push_back(info.unlock->type);
    }
  }
}
