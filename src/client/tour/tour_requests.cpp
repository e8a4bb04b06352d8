/*
 * Sends the knockout tournament's commands. Most functions report an event and then send; the
 * plain info request, the match reward and the two server requests send without one. No reply is
 * handled here and no stored state is read.
 */
#include "client/tour/tour_requests.h"

#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/competition.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

void TourRequests::sendTourGetInfo() { send(cmd::tourGetInfo); }

void TourRequests::sendTourGetLast() {
  Middle::setFlurryEvent("tour_get_last");
  send(cmd::tourGetLast);
}

void TourRequests::sendTourSign() {
  Middle::setFlurryEvent("tour_sign");
  send(cmd::tourSign);
}

void TourRequests::sendTourGetSignInfo() {
  Middle::setFlurryEvent("tour_get_sign_info");
  send(cmd::tourGetSignInfo);
}

void TourRequests::sendTourGetMymatch() {
  Middle::setFlurryEvent("tour_get_mymatch");
  send(cmd::tourGetMyMatch);
}

// Expects the id of a match, unlike `sendTourGetPrize`, which expects that of a bet.
void TourRequests::sendTourGetReward(int matchId) { send(cmd::tourGetReward, {{key::id, matchId}}); }

void TourRequests::sendTourBet(int round, int group, int uid, int stake) {
  // The event carries the round and the stake; the match's place and the side backed go into the
  // command alone.
  Middle::setFlurryEvent("tour_bet", "round", round, "stake", stake);
  send(cmd::tourBet, {{key::round, round}, {key::group, group}, {key::uid, uid}, {key::stake, stake}});
}

void TourRequests::sendTourGetMybet() {
  Middle::setFlurryEvent("tour_get_mybet");
  send(cmd::tourGetMyBet);
}

void TourRequests::sendTourGetPrize(int betId) {
  Middle::setFlurryEvent("tour_get_prize");
  send(cmd::tourGetPrize, {{key::id, betId}});
}

void TourRequests::sendTourServer() { send(cmd::tourServer); }
void TourRequests::sendTourGetServerMatch() { send(cmd::tourGetServerMatch); }
