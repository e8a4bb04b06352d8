#pragma once

#include <string_view>

/// The player's state, energy and daily rewards.
struct PlayerRequests {
  static void sendSystemInit(int lastNoticeId);
  static void sendSystemEnterHome();
  static void sendSystemGetInfo();
  static void sendSystemGetBuff();
  static void sendSystemTeach(int step);
  static void sendSystemCheckUser(int uid);
  static void sendSystemGetRank(int lastRank);
  static void sendSystemInlineReward();
  static void sendSystemLoginReward();
  static void sendSystemRecoverHp();
  static void sendSystemGiveHp();
  static void sendSystemBuyHp();
  static void sendSystemExchangeGold();
  static void sendSystemBatchGold();

  // For the game's developers
  static void sendTestChallenge(int uid, std::string_view name, int icon);
  static void sendTestLeagueTour();
  static void sendTestTour();
  static void sendTestScuffle();

  // The debug buttons' cheats, which a released game never sends.
  static void sendTestAddMoney(int /*kind*/) {}
  static void sendTestChangeLevel(int /*kind*/) {}
};
