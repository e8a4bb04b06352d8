#pragma once

/// The totem.
namespace WizardRequests {
void sendWizardGetInfo();
/// Feeds it: 1 with gold, 2 with blue energy, 3 with red.
void sendWizardAddExp(int type);
void sendWizardUpgrade();
void sendWizardReward();
void sendWizardSkillInfo();
void sendWizardUpSkill(int skillId);
void sendWizardEquSkill(int skillId, int slot);
void sendWizardUnequSkill(int skillId);
void sendWizardUserInfo(int userId, int index);
}  // namespace WizardRequests
