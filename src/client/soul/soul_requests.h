#pragma once

/// Exploring for souls, and the soul bag.
struct SoulRequests {
  /// What can be done to all souls at once.
  enum class OneKey { Explore = 1, Pick = 2, Sell = 3, Craft = 4 };

  // Exploring
  static void sendExploreGetStorage();
  static void sendExploreDoOnce();
  static void sendExploreOneKey(OneKey action);
  static void sendExplorePick(int pos);
  static void sendExploreSell(int pos);
  static void sendExploreSummon();
  static void sendExploreRepeat();
  static void sendExploreRepeatCraft(int setting);

  // The bag
  static void sendExploreGetBag();
  static void sendExploreGetPara();
  static void sendExploreCraft(int pos1, int pos2);
  static void sendExploreEquip(int bagPos, int bodyPos);
  static void sendExploreUnequip(int bagPos, int bodyPos);
  static void sendExploreLock(int pos);
  static void sendExploreAddBag(int pos);
  static void sendExploreSort();

  // Fragments
  static void sendExploreExchangeInfo();
  static void sendExploreExchange(int type, int attribute);
};
