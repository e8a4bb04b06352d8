#pragma once

/// The risk run.
struct RiskRequests {
  /// Forgets the boost first: the reply and its pushes tell of it anew.
  static void sendRiskEnter();
  static void sendRiskGetInfo();
  static void sendRiskGetUsers();
  static void sendRiskExplore();
  static void sendRiskSummon();
  static void sendRiskBless();
  static void sendRiskStart();
  static void sendRiskSpeedup();
  static void sendRiskFinish();

  // Robbing
  static void sendRiskCheckUser(int uid);
  static void sendRiskRob(int uid);
  static void sendRiskClearCD();

  // Boosts
  static void sendRiskBoost();
  static void sendRiskGetQueueInfo();
  static void sendRiskOpenQueue();
  static void sendRiskQueueAddDia(int placeId, int diamonds);
};
