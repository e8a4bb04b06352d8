#pragma once

/// The manors, for which leagues fight.
namespace ManorRequests {
void sendManorGetInfo();
void sendManorExplore();
void sendManorAddExplore();
void sendManorClearCD();

void sendManorOccupy();
void sendManorDefend();
void sendManorInspire();
/// Walks away from a manor that was found.
void sendManorExit();
/// Abandons the manor that the player holds.
void sendManorGiveUp();

void sendManorLeaInfo();
void sendManorGetReward();
void sendManorManorInfo();
void sendManorUserList();
void sendManorUserInfo(int uid, int index);
void sendManorMonsterInfo(int monsterId);
}  // namespace ManorRequests
