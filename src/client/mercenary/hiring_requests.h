#pragma once

/// System mercenaries, the team's line-up, and mercenaries for a cross-server boss room.
namespace HiringRequests {
void sendBuddyChange();
/// `init` asks for a fresh offer.
void sendBuddySysInfo(bool init);
void sendBuddySysExchange(int slot1, int slot2);
void sendBuddySysHire(int id, int slot);
void sendBuddySysFire(int slot);
void sendBuddyMerInfo(int id, int level);

void sendServerRoomMerInfo(bool init);
void sendServerRoomHire(int id);
void sendServerRoomFire(int id);

void sendTeamChange();
void sendTeamSysInfo();
void sendTeamSysExchange(int slot1, int slot2);
void sendTeamSysHire(int id, int slot);
void sendTeamSysFire(int slot);
void sendTeamUserInfo();
void sendTeamUserExchange(int place1, int place2);
void sendTeamSkillInfo();
void sendTeamEquipSkill(int skillId, int slot);
void sendTeamUnequipSkill(int slot);
void sendTeamBuddyFight(int uid);
}  // namespace HiringRequests
