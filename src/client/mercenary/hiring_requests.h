#pragma once

/// System mercenaries, the team's line-up, and mercenaries for a cross-server boss room.
struct HiringRequests {
  static void sendBuddyChange();
  /// `init` asks for a fresh offer.
  static void sendBuddySysInfo(bool init);
  static void sendBuddySysExchange(int slot1, int slot2);
  static void sendBuddySysHire(int id, int slot);
  static void sendBuddySysFire(int slot);
  static void sendBuddyMerInfo(int id, int level);

  static void sendServerRoomMerInfo(bool init);
  static void sendServerRoomHire(int id);
  static void sendServerRoomFire(int id);

  static void sendTeamChange();
  static void sendTeamSysInfo();
  static void sendTeamSysExchange(int slot1, int slot2);
  static void sendTeamSysHire(int id, int slot);
  static void sendTeamSysFire(int slot);
  static void sendTeamUserInfo();
  static void sendTeamUserExchange(int place1, int place2);
  static void sendTeamSkillInfo();
  static void sendTeamEquipSkill(int skillId, int slot);
  static void sendTeamUnequipSkill(int slot);
  static void sendTeamBuddyFight(int uid);
};
