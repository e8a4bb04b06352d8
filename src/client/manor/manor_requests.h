#pragma once

/// The manors, for which leagues fight.
struct ManorRequests {
  static void sendManorGetInfo();
  static void sendManorExplore();
  static void sendManorAddExplore();
  static void sendManorClearCD();

  static void sendManorOccupy();
  static void sendManorDefend();
  static void sendManorInspire();
  /// Walks away from a manor that was found.
  static void sendManorExit();
  /// Abandons the manor that the player holds.
  static void sendManorGiveUp();

  static void sendManorLeaInfo();
  static void sendManorGetReward();
  static void sendManorManorInfo();
  static void sendManorUserList();
  static void sendManorUserInfo(int uid, int index);
  static void sendManorMonsterInfo(int monsterId);
};
