#pragma once

/// The evolution of pets and coats, and the fusion of gems.
struct EvolutionRequests {
  static void sendPetEvolve(int petPos);
  static void sendPetEvolveRefSkill(int petPos);
  static void sendPetEvolveLockSkill(int petPos, int cell);
  static void sendPetEvolveUnlockSkill(int petPos, int cell);
  static void sendPetClearAllCd();
  static void sendPetEvolveUpgrade(int petPos, int materialPos);
  static void sendCoatEvolve(int pos);
  static void sendCoatUpgrade(int pos, int materialPos);
  static void sendCoatReset(int pos);
  static void sendCoatEvolveLockSkill(int pos, int cell);
  static void sendCoatEvolveUnlockSkill(int pos, int cell);
  /// Rolls new bonuses. `type` counts from 1; the flags are the player's choice for each attribute.
  static void sendCoatActivate(int pos, int type, bool strength, bool agility, bool stamina);
  static void sendCoatAttrSave(int pos);
  static void sendCoatAttrCancel(int pos);
  static void sendEquGemFuse(int pos0, int pos1);
};
