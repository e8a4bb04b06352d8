/*
 * Stores the two items of a wish's reward in the tree, replacing those of the wish before.
 */
#include "client/tree/tree_parsers.h"

#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/tree/tree.h"
#include "core/constants/keys/activities.h"

void NetPort::updateTreeReward(const Reply& reward) {
  model().tree.item1 = getActivityItemFromObj(reward.object(key::item1));
  model().tree.item2 = getActivityItemFromObj(reward.object(key::item2));
}
