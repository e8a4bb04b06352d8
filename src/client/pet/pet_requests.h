/*
 * Declares stateless senders for the pet commands; they return nothing, so a caller learns of the
 * outcome only by other ways.
 */
#pragma once

/// The pet farm, and pets' skills.
namespace PetRequests {
void sendPetGetFarm();
void sendPetFeed(int petPos, int land);
void sendPetClearCD(int land);
void sendPetCallFood();
void sendPetRefreshFood();
void sendPetUpgradeLand();
void sendPetBuyLand();
void sendPetLearnSkill(int petPos, int bookPos);
void sendPetLockSkill(int petPos, int cell);
void sendPetUnlockSkill(int petPos, int cell);
void sendPetRefreshSkill(int petPos);
}  // namespace PetRequests
