#pragma once

/// Friends hired as mercenaries.
struct MercenaryRequests {
  static void sendBuddyMercenary();
  static void sendBuddyHire(int uid, int slot);
  static void sendBuddyFire(int uid);
  static void sendBuddyExchange(int slot1, int slot2);
};
