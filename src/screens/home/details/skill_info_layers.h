#pragma once

#include "screens/home/details/skill_card.h"

struct WizardSkillData;

/// One of the hero's skills.
class SkillInfoLayer : public SkillCard {
 public:
  bool init() override { return initCard("info_skill.map"); }
  void initLayer(int skill);

 private:
  /// Null for a part that the skill has no text for.
  static Owned<Layer> createSkillDes2(int skill, int part, bool withSeparator);
};

/// A totem's skill at one level.
class WizardSkillInfoLayer : public SkillCard {
 public:
  bool init() override { return initCard("info_pet_skill.map"); }
  void initLayer(const WizardSkillData& skill);
};
