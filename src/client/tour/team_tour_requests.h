#pragma once

/// The team tournament, on this server and across servers.
namespace TeamTourRequests {
void sendTeamTourGetInfo();
void sendTeamTourGetLast();
void sendTeamTourSign();
void sendTeamTourGetSignInfo();
void sendTeamTourGetMymatch();
void sendTeamTourGetReward(int matchId);
/// Backs the side `uid` of the match at place `group`; `stake` picks one of the round's three prices.
void sendTeamTourBet(int round, int group, int uid, int stake);
void sendTeamTourGetMybet();
void sendTeamTourGetPrize(int betId);

void sendServerTeamTourGetInfo();
void sendServerTeamTourGetMyMatch();
}  // namespace TeamTourRequests
