/*
 * Tracks both sides of the slave feature in the model: the slaves whom the player holds, and the
 * master whom the player may serve. Full replies replace the lists, while replies to a single
 * action find one slave by "uid" and change or remove that entry. Events follow once the state is
 * stored. Two handlers also write reward amounts to global settings.
 */
#include "handlers/slave_replies.h"

#include <optional>

#include "client/client.h"
#include "client/friends/friend_parsers.h"
#include "client/friends/friends.h"
#include "client/helper/helper_ids.h"
#include "client/lookup.h"
#include "client/slave/slave.h"
#include "client/slave/slave_parsers.h"
#include "core/config/slave.h"
#include "core/constants/commands/competition.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/event_bus.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

// Named in two steps because the remaining time is a running timer, which has to be started rather
// than assigned a number.
Slave readSlave(const Reply& entry) {
  Slave slave{.id = entry.integer(key::id),
              .icon = entry.integer(key::icon),
              .lv = entry.integer(key::lv),
              .name = entry.text(key::name),
              .tor = entry.flag(key::tor),
              .com = entry.flag(key::com)};
  slave.ltime.start(entry.integer(key::lTime));
  return slave;
}

/// An entry is a fight that the player won, so the other side is the second.
LUser readDefeated(const Reply& entry) {
  return {.id = entry.integer(key::userId2),
          .icon = entry.integer(key::icon2),
          .name = entry.text(key::name2),
          .level = entry.integer(key::lv2)};
}

// The reply gives just the id of the friend, so the details come from the friends already in the
// model. An entry whose "slaveId" matches no buddy yields nothing, as there would be no name or
// icon to show.
std::optional<BuddySlave> readBuddySlave(const Reply& entry) {
  const Found<LUser> buddy = model().friends.getBuddyById(entry.integer(key::slaveId));
  if (!buddy) return std::nullopt;
  return BuddySlave{.buddy = *buddy, .masterId = entry.integer(key::masterId), .masterName = entry.text(key::userName)};
}

// Null when the slave is not in the list, so callers test the result before they change anything.
Slave* namedSlave(const Reply& reply) { return findBy(model().slave.slaves, &Slave::id, reply.integer(key::uid)); }

void dealSlaveGetInfo(const Reply& reply) {
  SlaveState& state = model().slave;
  updateSlaveInfo(reply.object(key::info));
  // Zero stands for having no master. It is set first because a free player's reply has no
  // "master" object, and the previous master would otherwise remain.
  state.masterInfo.id = 0;
  if (const Reply master = reply.object(key::master)) updateMasterInfo(master);
  state.slaves = reply.list(key::list, readSlave);
  updateSlaveParams(reply.object(key::params));
  fire(event::refreshSlave);
  fire(event::addEnterHelper, HelperGroup::Slave);
}

void dealSlaveGetDefeated(const Reply& reply) {
  // Replaces the earlier list, so opponents who are no longer sent vanish from it.
  model().slave.defeatedUsers = reply.list(key::list, readDefeated);
  fire(event::refreshDefeated);
}

void dealSlaveGetFriend(const Reply& reply) {
  // Must come before the next line: readBuddySlave looks each entry up among the buddies, and a
  // new friend would be missed if the list were still old.
  updateBuddyList(reply.array(key::bList));
  model().slave.buddySlaves = reply.list(key::sList, readBuddySlave);
  fire(event::buddySlave);
}

// As a master

void dealSlaveBuyCage(const Reply& reply) {
  updateSlaveInfo(reply.object(key::info));
  fire(event::refreshSlave);
}

void dealSlaveComfort(const Reply& reply) {
  // The reward is stored even if the slave is not in the list; the flag below needs the entry.
  g_slave_iRepRewardComfort = reply.integer(key::repu);
  if (Slave* slave = namedSlave(reply)) slave->com = true;
  fire(event::interactOneSlave);
}

void dealSlaveTorture(const Reply& reply) {
  // Marks the slave locally, so that the screen can show the action as done without a new full
  // list.
  if (Slave* slave = namedSlave(reply)) slave->tor = true;
  fire(event::interactOneSlave);
}

void dealSlaveRelease(const Reply& reply) {
  // The entry is removed at once, and an id that is not held leaves the list as it is.
  removeBy(model().slave.slaves, &Slave::id, reply.integer(key::uid));
  fire(event::refreshSlave);
}

// As a slave

void dealSlaveFlatter(const Reply& reply) {
  g_slave_iRepRewardFlatter = reply.integer(key::repu);
  // In this reply "info" holds the player's own slave data. In the ransom and escape replies the
  // same key holds the master's.
  updateSlaveInfo(reply.object(key::info));
  fire(event::interactMaster);
  fire(event::refreshHelper, HelperEntry::FlatterMaster);
}

void dealSlaveRansom(const Reply& reply) {
  updateMasterInfo(reply.object(key::info));
  fire(event::interactMaster);
}

// Stores the changed master without firing an event here, unlike dealSlaveRansom.
void dealSlaveEscape(const Reply& reply) { updateMasterInfo(reply.object(key::info)); }

}  // namespace
}  // namespace NetPort

void addSlaveReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::slaGetInfo, dealSlaveGetInfo);
  table.add(cmd::slaGetDefeated, dealSlaveGetDefeated);
  table.add(cmd::slaGetFriend, dealSlaveGetFriend);

  table.add(cmd::slaBuyCage, dealSlaveBuyCage);
  // Code 12 is shared by the three actions on a single slave, who may be gone by the time the
  // request arrives.
  table.add(cmd::slaComfort, dealSlaveComfort).warns({{12, "slave_not_exist"}});
  table.add(cmd::slaTorture, dealSlaveTorture).warns({{12, "slave_not_exist"}});
  table.add(cmd::slaRelease, dealSlaveRelease).warns({{12, "slave_not_exist"}});

  table.add(cmd::slaFlatter, dealSlaveFlatter).warns({{26, "slave_no_flatter"}});
  table.add(cmd::slaRansom, dealSlaveRansom);
  table.add(cmd::slaEscape, dealSlaveEscape);
}
