#pragma once

#include <vector>

#include "client/items/rewards.h"
#include "client/lookup.h"
#include "client/model_state.h"

struct WizardSkill {
  int id = 0;
  int lv = 0;
  int pos = 0;  ///< the slot in which it is equipped
};

/// The player's totem.
struct WizardInfo : ModelState {
  int id = 0;  ///< "wid"
  int type = 0;
  int grade = 0;
  int level = 0;
  int exp = 0;

  // The last feeding.
  int prevLevel = 0, prevExp = 0;  ///< before it
  int addExp = 0;
  int crit = 0;     ///< its multiplier
  int goldNum = 0;  ///< feedings with gold today

  // Holy water.
  int rewardNum = 0;    ///< draws today
  int freeTime = 0;     ///< when the next free one is due, on the server's clock
  ActivityItem reward;  ///< of the last draw, before its multiplier
  int rewardCrit = 0;

  std::vector<WizardSkill> skills;  ///< by id
  /// The skill last asked to rise a level; to go on a set, and the set (from 1); to come off. The replies name
  /// neither.
  int upgradeAsked = -1;
  int equipAsked = -1, equipSetAsked = -1;
  int unequipAsked = -1;

  Found<WizardSkill> getWizardSkillWithId(int skillId) const { return copyBy(skills, &WizardSkill::id, skillId); }
  Found<WizardSkill> getWizardSkillWithPos(int pos) const { return copyBy(skills, &WizardSkill::pos, pos); }
};
