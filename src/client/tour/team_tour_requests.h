#pragma once

/// The team tournament, on this server and across servers.
struct TeamTourRequests {
  static void sendTeamTourGetInfo();
  static void sendTeamTourGetLast();
  static void sendTeamTourSign();
  static void sendTeamTourGetSignInfo();
  static void sendTeamTourGetMymatch();
  static void sendTeamTourGetReward(int matchId);
  /// Backs the side `uid` of the match at place `group`; `stake` picks one of the round's three prices.
  static void sendTeamTourBet(int round, int group, int uid, int stake);
  static void sendTeamTourGetMybet();
  static void sendTeamTourGetPrize(int betId);

  static void sendServerTeamTourGetInfo();
  static void sendServerTeamTourGetMyMatch();
};
