#pragma once

#include <string_view>

/// Both arenas.
struct ArenaRequests {
  // The honour arena
  static void sendArenaNewInit();
  static void sendArenaNewOpponent(int type);
  /// For the group of opponents that is chosen.
  static void sendArenaNewRefreshOpponent();
  static void sendArenaNewAddBattle();
  static void sendArenaNewGetHonour(int uid);
  static void sendArenaNewChallenge(int uid, int type);
  /// Leaves the model's `battleMessage` on the fight just fought.
  static void sendArenaNewBattleMsg();
  /// Shames the loser of the fight just fought.
  static void sendArenaNewBattleShame();
  static void sendArenaNewBuff();
  static void sendArenaNewAddBuff(int type);
  static void sendArenaNewClearBuff();
  static void sendArenaNewSlogan(std::string_view slogan);
  static void sendArenaNewBattleRecord();
  static void sendArenaNewRevenge(int recordId);
  static void sendArenaNewGetMsg(int recordId);
  static void sendArenaNewHonourBox();
  static void sendArenaNewGetHonourBox(int boxId);
  static void sendArenaNewRankBox();
  static void sendArenaNewGetRankBox(int boxId);
  static void sendArenaNewGetTitle();
  static void sendArenaNewWeekRank();
  static void sendArenaNewAllRank();

  // The old arena
  static void sendArenaGetInfo();
  static void sendArenaChallenge(int uid);
  static void sendArenaRefresh();
  static void sendArenaAddBattle();
  static void sendArenaClearCD();
  static void sendArenaRevenge(int uid, int recordTime);
};
