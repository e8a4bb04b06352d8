/*
 * Sends the commands between slaves and masters. Actions other than the escape log a statistics
 * event first, while the plain queries log none. The model is only read, for the numbers in two of
 * the events, and never changed here.
 */
#include "client/slave/slave_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/slave/slave.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/competition.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"

void SlaveRequests::sendSlaveGetInfo() { send(cmd::slaGetInfo); }
void SlaveRequests::sendSlaveGetDefeated() { send(cmd::slaGetDefeated); }
void SlaveRequests::sendSlaveGetFriend() { send(cmd::slaGetFriend); }

// The master's id goes along with the friend's id and name, as BuddySlave holds them together.
void SlaveRequests::sendSlaveRescue(int uid, std::string_view name, int masterId) {
  Middle::setFlurryEvent("slave_rescue");
  send(cmd::slaRescue, {{key::uid, uid}, {key::name, name}, {key::mid, masterId}});
}

void SlaveRequests::sendSlaveCatch(int uid) {
  // The event carries the catches left before this one, as updateSlaveInfo last stored them. The
  // number is not a condition: the command is sent at 0 as well.
  Middle::setFlurryEvent("slave_catch", "count", model().slave.slaveInfo.ccount);
  send(cmd::slaCatch, {{key::uid, uid}});
}

void SlaveRequests::sendSlaveComfort(int uid) {
  Middle::setFlurryEvent("slave_comfort");
  send(cmd::slaComfort, {{key::uid, uid}});
}

void SlaveRequests::sendSlaveTorture(int uid) {
  Middle::setFlurryEvent("slave_torture");
  send(cmd::slaTorture, {{key::uid, uid}});
}

void SlaveRequests::sendSlaveRelease(int uid) {
  Middle::setFlurryEvent("slave_release");
  send(cmd::slaRelease, {{key::uid, uid}});
}

void SlaveRequests::sendSlaveBuyCage() {
  // Reads the cage value before the purchase is sent, so the event shows what the player had until
  // now.
  Middle::setFlurryEvent("slave_buy_cage", "cage", model().getMyIntVar(var::cage));
  send(cmd::slaBuyCage);
}

void SlaveRequests::sendSlaveFlatter() {
  Middle::setFlurryEvent("slave_flatter");
  send(cmd::slaFlatter);
}

void SlaveRequests::sendSlaveResist() {
  Middle::setFlurryEvent("slave_resist");
  send(cmd::slaResist);
}

void SlaveRequests::sendSlaveRansom() {
  Middle::setFlurryEvent("slave_ransom");
  send(cmd::slaRansom);
}

void SlaveRequests::sendSlaveEscape() { send(cmd::slaEscape); }
