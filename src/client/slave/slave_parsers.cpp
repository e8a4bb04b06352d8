/*
 * Copies the day's slave counts and the player's master from replies into the model, field by
 * field.
 */
#include "client/slave/slave_parsers.h"

#include "client/client.h"
#include "client/countdown_parser.h"
#include "client/slave/slave.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

void NetPort::updateSlaveInfo(const Reply& info) {
  SlaveInfo& today = model().slave.slaveInfo;
  info.update(key::flatter, today.flatter);
  info.update(key::cCount, today.ccount);
  info.update(key::rCount, today.rcount);
}

void NetPort::updateMasterInfo(const Reply& info) {
  MasterInfo& master = model().slave.masterInfo;
  // getMyStatusInSlave goes by this id alone to tell whether the player is a slave, so an id of 0
  // sets them free whatever the name and level say.
  info.update(key::id, master.id);
  info.update(key::name, master.name);
  info.update(key::icon, master.icon);
  info.update(key::level, master.level);
  updateCountdown(info, key::lTime, master.ltime);
}
