#pragma once

/// The skill slots of the three sets.
struct SkillRequests {
  static void sendSkillGetInfo();
  static void sendSkillEquip(int skillId, int slot, int set);
  static void sendSkillUnequip(int skillId, int set);
  static void sendSkillReset();
};
