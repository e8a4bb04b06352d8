#pragma once

#include <array>
#include <optional>
#include <vector>

/// One step of a totem's growth: a row of "wizard.csv", in column order.
struct WizardData {
  struct Material {
    int itemId = 0;
    int count = 0;
  };
  /// The attribute types that `attributeTotals` holds.
  static constexpr std::array<int, 8> totalledAttributes{16, 9, 14, 5, 10, 17, 8, 15};

  int id = 0;
  int type = 0;
  int grade = 0;
  int level = 0;  ///< Within the grade.
  int goldPerFeed = 0;
  int blueEnergyPerFeed = 0;
  int redEnergyPerFeed = 0;
  int expNeeded = 0;
  int evolveGold = 0;
  std::array<Material, 2> evolveMaterials{};
  int attributeType = 0;  ///< What this step grants.
  int attributeValue = 0;
  std::array<int, 8> attributeTotals{};  ///< The totem's, after this step.
  int maxSkillLevel = 0;
};

/// One level of a totem skill: a row of "wizardskill.csv", in column order.
struct WizardSkillData {
  int id = 0;
  int skillId = 0;
  int level = 0;
  int firstEffect = 0;  ///< In hundredths.
  int secondEffect = 0;
  int holyWaterPrice = 0;  ///< Of the next level.
};

namespace DataBase {

void readWizardConfig();

/// In file order. The next pushed configuration replaces them.
const std::vector<WizardData>& wizardTable();
const std::vector<WizardSkillData>& wizardSkillTable();

std::optional<WizardData> getWizardDataWithId(int id);
std::optional<WizardData> getWizardData(int type, int grade, int level);
std::optional<WizardSkillData> getWizardSkillData(int skillId, int level);

}  // namespace DataBase
