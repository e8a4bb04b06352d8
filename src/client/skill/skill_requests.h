#pragma once

/// The skill slots of the three sets.
namespace SkillRequests {
void sendSkillGetInfo();
void sendSkillEquip(int skillId, int slot, int set);
void sendSkillUnequip(int skillId, int set);
void sendSkillReset();
}  // namespace SkillRequests
