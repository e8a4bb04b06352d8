#pragma once

/// The tombs.
struct ArchRequests {
  static void sendArchInit();
  static void sendArchGetFirst();
  static void sendArchGetNotice();

  static void sendArchList(int tomb, bool showWait);
  /// Refills the oxygen.
  static void sendArchTimeReset();
  /// Takes the reward for the whole run.
  static void sendArchReward1();
  static void sendArchEnd();

  static void sendArchEnter(int room);
  /// Goes down the room's deep passage.
  static void sendArchGoto(int room);
  static void sendArchGuess(int room, int hand);
  /// Buys the prize of a won guess.
  static void sendArchExchange(int room);
  /// Takes what lies in the room.
  static void sendArchReward2(int room);
  static void sendArchFight(int room);

  static void sendArchMonsterList(int room);
  static void sendArchMonsterInfo(int monsterId);
  static void sendArchGetRescue();
  static void sendArchRefRescue();
  static void sendArchRescueInfo(int rescuerId);
  static void sendArchUseRescue(int rescuerId, int type);
  static void sendArchUserTeam();
  static void sendArchConfigTeam(int place, bool up);
  static void sendArchFireRescue(int place);

  /// Has an unknown curio appraised.
  static void sendArchCheck();
  static void sendArchShop(int tab);
  static void sendArchBuy(int tab, int itemId);
  /// `first` asks for the terms as well as for what the player holds.
  static void sendArchGetCurioReveal(bool first);
  static void sendArchCurioReveal(int index);
};
