#pragma once

#include <memory>
#include <optional>

#include "client/items/skill_arguments.h"
#include "screens/home/details/skill_card.h"
#include "screens/home/items/item_drag.h"

/// A pet's skill. Skill locks keep it while the others are rolled anew.
class PetSkillInfoLayer : public SkillCard {
 public:
  using Argument = petSkillArg;

  explicit PetSkillInfoLayer(petSkillArg skill) : shown_(skill) {}
  bool init() override;

 private:
  void initLayer(const petSkillArg& argument);
  bool isEvolved() const { return shown_.kind == PetSkillKind::Evolved; }
  /// As the model has it now; null when it is gone.
  std::shared_ptr<const EmhPet> pet() const;
  std::string textOfSkill(std::string_view prefix) const;
  bool isLastOpenSkill(const EmhPet& owner) const;

  void handleLockOrUnLock();
  void lockSkill();
  void sendPetUnlockSkill();

  petSkillArg shown_;
  std::optional<HeldItem> pet_;
};
