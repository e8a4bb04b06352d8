#pragma once

/// The knockout tournament.
struct TourRequests {
  static void sendTourGetInfo();
  static void sendTourGetLast();
  static void sendTourSign();
  static void sendTourGetSignInfo();
  static void sendTourGetMymatch();
  static void sendTourGetReward(int matchId);
  static void sendTourBet(int round, int group, int uid, int stake);
  static void sendTourGetMybet();
  static void sendTourGetPrize(int betId);
  static void sendTourServer();
  static void sendTourGetServerMatch();
};
