#pragma once

/// The pet farm, and pets' skills.
struct PetRequests {
  static void sendPetGetFarm();
  static void sendPetFeed(int petPos, int land);
  static void sendPetClearCD(int land);
  static void sendPetCallFood();
  static void sendPetRefreshFood();
  static void sendPetUpgradeLand();
  static void sendPetBuyLand();
  static void sendPetLearnSkill(int petPos, int bookPos);
  static void sendPetLockSkill(int petPos, int cell);
  static void sendPetUnlockSkill(int petPos, int cell);
  static void sendPetRefreshSkill(int petPos);
};
