#pragma once

/// Friends hired as mercenaries.
namespace MercenaryRequests {
void sendBuddyMercenary();
void sendBuddyHire(int uid, int slot);
void sendBuddyFire(int uid);
void sendBuddyExchange(int slot1, int slot2);
}  // namespace MercenaryRequests
