#pragma once

/// The ladder of doors and its shop.
struct DoorRequests {
  static void sendDoorInit();
  static void sendDoorFight();
  static void sendDoorSkip();
  static void sendDoorMonsterInfo(int monsterId);
  static void sendDoorGetShop();
  static void sendDoorBuy(int itemId);
};
