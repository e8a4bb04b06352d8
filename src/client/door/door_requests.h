#pragma once

/// The ladder of doors and its shop.
namespace DoorRequests {
void sendDoorInit();
void sendDoorFight();
void sendDoorSkip();
void sendDoorMonsterInfo(int monsterId);
void sendDoorGetShop();
void sendDoorBuy(int itemId);
}  // namespace DoorRequests
