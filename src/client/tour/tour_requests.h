/*
 * Declares the knockout tournament's requests; all return nothing, and those with parameters take
 * plain integers that the caller must order correctly.
 */
#pragma once

/// The knockout tournament.
namespace TourRequests {
void sendTourGetInfo();
void sendTourGetLast();
void sendTourSign();
void sendTourGetSignInfo();
void sendTourGetMymatch();
void sendTourGetReward(int matchId);
void sendTourBet(int round, int group, int uid, int stake);
void sendTourGetMybet();
void sendTourGetPrize(int betId);
void sendTourServer();
void sendTourGetServerMatch();
}  // namespace TourRequests
