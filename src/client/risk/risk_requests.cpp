/*
 * Sends the commands of the risk run, from entering and choosing a ride to robbing others and
 * bidding for boosts. Many of them first report an event through Middle::setFlurryEvent, with
 * values read from the model, and then send the command with the waiting overlay. Counters such as
 * the runs or robberies left are not tested here, so a request goes out whatever they hold.
 */
#include "client/risk/risk_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/risk/risk.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"

namespace {

// Returns a reference into the model, so each event reports the run as it stands at that moment;
// callers read it and cannot change it.
const RiskInfo& ownRun() { return model().risk.riskInfo; }

}  // namespace

void RiskRequests::sendRiskEnter() {
  // Clears the booster, the countdown and the list of boosters together. It comes before the send
  // so that it cannot wipe out what the reply brings.
  model().risk.riskBoostInfo = {};
  send(cmd::riskEnter);
}

void RiskRequests::sendRiskGetInfo() { send(cmd::riskGetInfo); }
void RiskRequests::sendRiskGetUsers() { send(cmd::riskGetUsers); }

void RiskRequests::sendRiskExplore() {
  // Reports the ride held before the refresh, since the event precedes the command: with ride 2
  // the event says 2, whatever the server then gives.
  Middle::setFlurryEvent("risk_refresh_ride", "ride", ownRun().ride);
  send(cmd::riskExplore);
}

void RiskRequests::sendRiskSummon() {
  Middle::setFlurryEvent("risk_summon", "ride", ownRun().ride);
  send(cmd::riskSummon);
}

void RiskRequests::sendRiskBless() {
  Middle::setFlurryEvent("risk_bless");
  send(cmd::riskBless);
}

void RiskRequests::sendRiskStart() {
  Middle::setFlurryEvent("risk_start", "ride", ownRun().ride, "bless", ownRun().bless);
  send(cmd::riskStart);
}

void RiskRequests::sendRiskSpeedup() { send(cmd::riskSpeedUp); }

void RiskRequests::sendRiskFinish() {
  Middle::setFlurryEvent("risk_finish", "ride", ownRun().ride);
  send(cmd::riskFinish);
}

void RiskRequests::sendRiskCheckUser(int uid) { send(cmd::riskChkUser, {{key::uid, uid}}); }

void RiskRequests::sendRiskRob(int uid) {
  Middle::setFlurryEvent("risk_rob");
  send(cmd::riskRob, {{key::uid, uid}});
}

void RiskRequests::sendRiskClearCD() {
  Middle::setFlurryEvent("risk_clearcd");
  send(cmd::riskClearCd);
}

void RiskRequests::sendRiskBoost() {
  // The VIP level and diamonds are read before the command goes out, so the event shows what the
  // player had when asking for the boost.
  Middle::setFlurryEvent("risk_boost", "vip", model().getMyIntVar(var::vip), "diamond",
                         model().getMyIntVar(var::diamond));
  send(cmd::riskBoost);
}

void RiskRequests::sendRiskGetQueueInfo() { send(cmd::riskGetSummon); }

void RiskRequests::sendRiskOpenQueue() {
  Middle::setFlurryEvent("risk_openqueue");
  send(cmd::riskOpenSum);
}

// The id names a place in the boost queue, not a player, and the amount is sent without comparing
// it with the player's diamonds.
void RiskRequests::sendRiskQueueAddDia(int placeId, int diamonds) {
  send(cmd::riskAddDia, {{key::id, placeId}, {key::dia, diamonds}});
}
