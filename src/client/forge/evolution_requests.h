#pragma once

/// The evolution of pets and coats, and the fusion of gems.
namespace EvolutionRequests {
void sendPetEvolve(int petPos);
void sendPetEvolveRefSkill(int petPos);
void sendPetEvolveLockSkill(int petPos, int cell);
void sendPetEvolveUnlockSkill(int petPos, int cell);
void sendPetClearAllCd();
void sendPetEvolveUpgrade(int petPos, int materialPos);
void sendCoatEvolve(int pos);
void sendCoatUpgrade(int pos, int materialPos);
void sendCoatReset(int pos);
void sendCoatEvolveLockSkill(int pos, int cell);
void sendCoatEvolveUnlockSkill(int pos, int cell);
/// Rolls new bonuses. `type` counts from 1; the flags are the player's choice for each attribute.
void sendCoatActivate(int pos, int type, bool strength, bool agility, bool stamina);
void sendCoatAttrSave(int pos);
void sendCoatAttrCancel(int pos);
void sendEquGemFuse(int pos0, int pos1);
}  // namespace EvolutionRequests
