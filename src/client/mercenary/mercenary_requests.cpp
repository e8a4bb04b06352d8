/*
 * Sends the commands for friends hired as mercenaries, with an event before the three that change
 * the hiring.
 */
#include "client/mercenary/mercenary_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"

void MercenaryRequests::sendBuddyMercenary() { send(cmd::budMercenary); }

void MercenaryRequests::sendBuddyHire(int uid, int slot) {
  // The level is read from the model as the request is made, so the event shows the player's level
  // at the time of hiring.
  Middle::setFlurryEvent("buddy_hire_mercenary", "level", model().getMyIntVar(var::level));
  send(cmd::budHire, {{key::uid, uid}, {key::pos, slot}});
}

// Dismisses by the friend's uid; no slot is needed, whereas hiring names both.
void MercenaryRequests::sendBuddyFire(int uid) {
  Middle::setFlurryEvent("buddy_fire_mercenary");
  send(cmd::budFire, {{key::uid, uid}});
}

void MercenaryRequests::sendBuddyExchange(int slot1, int slot2) {
  Middle::setFlurryEvent("buddy_exchange_mercenary");
  send(cmd::budExchange, {{key::pos1, slot1}, {key::pos2, slot2}});
}
