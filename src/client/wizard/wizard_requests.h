#pragma once

/// The totem.
struct WizardRequests {
  static void sendWizardGetInfo();
  /// Feeds it: 1 with gold, 2 with blue energy, 3 with red.
  static void sendWizardAddExp(int type);
  static void sendWizardUpgrade();
  static void sendWizardReward();
  static void sendWizardSkillInfo();
  static void sendWizardUpSkill(int skillId);
  static void sendWizardEquSkill(int skillId, int slot);
  static void sendWizardUnequSkill(int skillId);
  static void sendWizardUserInfo(int userId, int index);
};
