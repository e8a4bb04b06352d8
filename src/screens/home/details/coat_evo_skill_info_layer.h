#pragma once

#include <optional>

#include "client/items/skill_arguments.h"
#include "screens/home/details/skill_card.h"
#include "screens/home/items/item_drag.h"

/// A skill of an evolved coat, and what it will grow into. Diamonds lock it, so that a new roll leaves it alone.
class CoatEvoSkillInfoLayer : public SkillCard {
 public:
  using Argument = CoatEvoSkillArg;

  explicit CoatEvoSkillInfoLayer(CoatEvoSkillArg skill) : shown_(skill) {}
  bool init() override;

 private:
  void initLayer(const CoatEvoSkillArg& argument);
  void describe();
  void handleLockOrUnLock();
  void sendCoatEvolockSkill();
  void sendCoatEvoUnlockSkill();
  bool coatIsThere() const { return coat_ && coat_->get(); }

  CoatEvoSkillArg shown_;
  std::optional<HeldItem> coat_;
  int lockPrice_ = 0;
};
