#pragma once

/// The risk run.
namespace RiskRequests {
/// Forgets the boost first: the reply and its pushes tell of it anew.
void sendRiskEnter();
void sendRiskGetInfo();
void sendRiskGetUsers();
void sendRiskExplore();
void sendRiskSummon();
void sendRiskBless();
void sendRiskStart();
void sendRiskSpeedup();
void sendRiskFinish();

// Robbing
void sendRiskCheckUser(int uid);
void sendRiskRob(int uid);
void sendRiskClearCD();

// Boosts
void sendRiskBoost();
void sendRiskGetQueueInfo();
void sendRiskOpenQueue();
void sendRiskQueueAddDia(int placeId, int diamonds);
}  // namespace RiskRequests
