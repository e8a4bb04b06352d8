#pragma once

/// The trial tower.
struct TowerRequests {
  static void sendTowerGetInfo();
  static void sendTowerSelectFloor(int floor);
  static void sendTowerFight();
  static void sendTowerAutoFight();
  static void sendTowerAddTimes();
  static void sendTowerGetReward();
};
