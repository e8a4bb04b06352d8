#pragma once

/// The trial tower.
namespace TowerRequests {
void sendTowerGetInfo();
void sendTowerSelectFloor(int floor);
void sendTowerFight();
void sendTowerAutoFight();
void sendTowerAddTimes();
void sendTowerGetReward();
}  // namespace TowerRequests
