/*
 * Keeps the queue of features to announce: reaching a level adds to it, and an announcement
 * removes from it.
 */
#include "client/player/unlocks.h"

#include <vector>

#include "client/client.h"
#include "client/features/feature_table.h"
#include "client/player/player.h"
#include "core/lists.h"

void Utility::checkUnLockFunction(int level) {
  using When = FeatureUnlock::When;
  std::vector<UnlockFeature>& queue = model().player.unlockQueue;
  for (const FeatureInfo& info : featureTable()) {
    // The unlock test comes first because a feature with an unlock must also have a level to
    // dereference. Levels must match exactly, so a jump from 9 to 11 needs a call for 10 too.
    if (!info.unlock || *info.level != level || contains(queue, info.unlock->type)) continue;
    const When queued = info.unlock->queued;
    if (queued == When::Always || (queued == When::Offered && info.isOffered())) queue.push_back(info.unlock->type);
  }
}

void Utility::unlockAnnounced(UnlockFeature type) { std::erase(model().player.unlockQueue, type); }
