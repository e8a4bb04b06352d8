#pragma once

#include <array>
#include <string>
#include <vector>

/// One fighter, as battles and the fighter pop-ups show it.
struct BattleHero {
  static constexpr int skillCount = 6;
  static constexpr int noSkill = -1;

  std::string sName;
  int iLevel = 0;
  int iMaxHp = 0, iMaxSp = 0, iMaxFp = 0;
  int iCurHp = 0, iCurSp = 0, iCurFp = 0;
  int iSpeed = 0;
  int iMaxAttack = 0, iMinAttack = 0;
  int iDefend = 0;
  int iHit = 0, iDodge = 0;
  int iCritical = 0;
  int iBreakDef = 0;
  int iToughness = 0;
  int iWeaponId = 0;

  int iCoatId = 0;  ///< item id of the coat's look; 2001 to 2003 for a fighter without a coat
  int iCoatType = 0;
  int iCoatLevel = 0;
  int iCoatEvoLevel = 0;
  std::vector<int> vCoatEvoSkillList;

  int iPetId = 0;     ///< item id, 1000 higher when evolved; 0 for no pet
  int iPetType = 0;   ///< -1 for no pet
  int iPetLevel = 0;  ///< of an evolved pet, its evolution level
  std::array<int, 3> petSkills{};
  int iPetEvoLevel = 0;
  int iPetEvoSkill0 = 0, iPetEvoSkill1 = 0;

  std::vector<int> vSkillList;           ///< `skillCount` slots
  std::array<bool, 10> skillDefyList{};  ///< for each master, whether the fighter defies that master's skills
  int iAmuletSkill = 0;
  int iWizardSkillId = 0;
  int iWizardSkillLevel = 0;
};
