#pragma once

#include "core/config/wizard_tables.h"
#include "screens/home/details/skill_card.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"

/// One of the hero's skills, by its number.
class SkillInfoLayer : public SkillCard {
 public:
  using Argument = int;

  explicit SkillInfoLayer(int skill) : skill_(skill) {}
  /// The emblem of the skill's set.
  static void preload(PreloadList& list, const RouteArgument& argument);
  bool init() override;

 private:
  void initLayer(int skill);
  /// Null for a part that the skill has no text for.
  static Owned<Layer> createSkillDes2(int skill, int part, bool withSeparator);

  const int skill_;
};

/// A totem's skill at one level.
class WizardSkillInfoLayer : public SkillCard {
 public:
  using Argument = WizardSkillData;

  explicit WizardSkillInfoLayer(WizardSkillData skill) : skill_(skill) {}
  bool init() override;

 private:
  void initLayer(const WizardSkillData& skill);

  const WizardSkillData skill_;
};
