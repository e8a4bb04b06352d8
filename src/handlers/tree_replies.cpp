/*
 * Keeps the wishing tree's timers, counts, rewards and notices in `model().tree` and announces
 * each change. The tree is either in its watering or its wishing phase, and starting one countdown
 * stops the other. The first reply resets the notices and sets the price and limits, while later
 * ones add to what is there. Helper entries are refreshed as well, since they depend on the same
 * replies.
 */
#include "handlers/tree_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/items/item_parsers.h"
#include "client/tree/tree.h"
#include "client/tree/tree_parsers.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "widgets/rewards.h"

namespace {

// A time that was not sent arrives as `notRunning` and leaves both countdowns alone. Any other
// time starts its own phase and ends the other, so the two never run together after a start.
void startPhase(int seconds, Countdown& phase, Countdown& other) {
  if (seconds == TreeInfo::notRunning) return;
  phase.start(seconds);
  other.seconds = TreeInfo::notRunning;
}

void updateTreeInfo(const Reply& reply) {
  TreeInfo& tree = model().tree;
  // With `time1` at 30 and no `time2`, watering runs for 30 seconds and wishing stops. If both
  // were sent, the second call would win and wishing would run. If neither is sent, the current
  // phase goes on.
  startPhase(reply.integer(key::time1, TreeInfo::notRunning), tree.waterTime, tree.wishTime);
  startPhase(reply.integer(key::time2, TreeInfo::notRunning), tree.wishTime, tree.waterTime);
  reply.update(key::cnt1, tree.waterCount);
  reply.update(key::cnt2, tree.wishCount);
  fire(event::refreshTreeInfo);
}

/// Adds the reply's notices, if it has any.
void updateTreeNotice(const Reply& reply) {
  if (!reply.array(key::notice)) return;
  for (const Reply& entry : reply.objects(key::notice)) {
    // Notices are appended, so the caller that wants a fresh list has to clear it beforehand, as
    // `dealTreeInit` does.
    model().tree.notices.push_back({.unm = entry.text(key::unm),
                                    .item1 = NetPort::getActivityItemFromObj(entry.object(key::item1)),
                                    .item2 = NetPort::getActivityItemFromObj(entry.object(key::item2))});
  }
  fire(event::refreshTreeNotice);
}

void tellHelperCentre() {
  fire(event::addEnterHelper, HelperGroup::WishingTree);
  fire(event::refreshHelper, HelperEntry::WaterTree);
  fire(event::refreshHelper, HelperEntry::Wish);
}

void dealTreeInit(const Reply& reply) {
  TreeInfo& tree = model().tree;
  tree.needInit = false;
  tree.notices.clear();
  // The price and limits are set before `updateTreeInfo`, because that call already fires an event
  // and a listener may compare the counts with the limits.
  tree.price = reply.integer(key::diamond);
  tree.waterLimit = reply.integer(key::max1);
  tree.wishLimit = reply.integer(key::max2);
  updateTreeInfo(reply);
  NetPort::updateTreeReward(reply);
  fire(event::refreshTreeReward);
  updateTreeNotice(reply);
  fire(event::refreshTree);
  tellHelperCentre();
}

void dealTreeGetInfo(const Reply& reply) {
  updateTreeInfo(reply);
  updateTreeNotice(reply);
  fire(event::refreshTree);
  fire(event::refreshTreeReward);
  tellHelperCentre();
}

void dealTreeWater(const Reply& reply) {
  updateTreeInfo(reply);
  fire(event::treeWater);
  fire(event::refreshHelper, HelperEntry::WaterTree);
}

// The reward is stored before `treeWish` fires, so a listener can show what was won. The notices
// follow after that event.
void dealTreeWish(const Reply& reply) {
  updateTreeInfo(reply);
  NetPort::updateTreeReward(reply);
  fire(event::treeWish);
  updateTreeNotice(reply);
  fire(event::refreshHelper, HelperEntry::Wish);
}

void dealTreeRec(const Reply& reply) {
  const int which = reply.integer(key::type);
  // Type 1 is the first reward and type 2 the second. Any other type marks nothing as received,
  // though the rewards are still redrawn.
  if (which == 1 || which == 2) {
    // Held by reference, so that the mark set below reaches the model and not a copy.
    ActivityItem& reward = which == 1 ? model().tree.item1 : model().tree.item2;
    Utility::showGetActivityItem(reward);
    reward.received = true;
  }
  fire(event::refreshTreeReward);
}

}  // namespace

void addTreeReplies(ReplyTable& table) {
  table.add(cmd::treeInit, dealTreeInit);
  table.add(cmd::treeGetInfo, dealTreeGetInfo);
  table.add(cmd::treeWater, dealTreeWater).warns({{5, "tree_water_timeout"}});
  table.add(cmd::treeWish, dealTreeWish).warns({{8, "wish_no_times"}});
  table.add(cmd::treeRec, dealTreeRec).warns({{8, "use_fullbag"}});
}
