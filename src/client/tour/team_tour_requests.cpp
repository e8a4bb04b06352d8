/*
 * Sends the team tournament's commands, for this server and across servers. The functions keep no
 * state and report no events; a caller that wants old data cleared must do so itself.
 */
#include "client/tour/team_tour_requests.h"

#include "client/request.h"
#include "core/constants/commands/competition.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

void TeamTourRequests::sendTeamTourGetInfo() { send(cmd::teamTourGetInfo); }
void TeamTourRequests::sendTeamTourGetLast() { send(cmd::teamTourGetLast); }
void TeamTourRequests::sendTeamTourSign() { send(cmd::teamTourSign); }
void TeamTourRequests::sendTeamTourGetSignInfo() { send(cmd::teamTourGetSignInfo); }
void TeamTourRequests::sendTeamTourGetMymatch() { send(cmd::teamTourGetMyMatch); }
// Takes a match id, while `sendTeamTourGetPrize` takes a bet id; both travel under the same key,
// so mixing them up would not show in the request's form.
void TeamTourRequests::sendTeamTourGetReward(int matchId) { send(cmd::teamTourGetReward, {{key::id, matchId}}); }
// All four values are plain integers, so their order at the call matters.
void TeamTourRequests::sendTeamTourBet(int round, int group, int uid, int stake) {
  send(cmd::teamTourBet, {{key::round, round}, {key::group, group}, {key::uid, uid}, {key::stake, stake}});
}
void TeamTourRequests::sendTeamTourGetMybet() { send(cmd::teamTourGetMyBet); }
void TeamTourRequests::sendTeamTourGetPrize(int betId) { send(cmd::teamTourGetPrize, {{key::id, betId}}); }
void TeamTourRequests::sendServerTeamTourGetInfo() { send(cmd::serTeamTourGetInfo); }
void TeamTourRequests::sendServerTeamTourGetMyMatch() { send(cmd::serTeamTourGetMyMatch); }
