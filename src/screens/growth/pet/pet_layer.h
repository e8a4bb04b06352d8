#pragma once

#include <array>
#include <memory>

#include "ui/screen/ui_layer.h"
#include "widgets/all_skills_layer.h"
#include "widgets/set_switch.h"

struct EmhPet;

/// The pet farm: the pet of a set with its skills, and up to nine plots on which it is fed. Plots are bought,
/// upgraded together and cleared of their cool-down; skills are rolled again with the pet's energy. A pet of level 27
/// may evolve, and gains a second tab of skills.
class PetLayer : public UILayer {
 public:
  static constexpr int roomCount = 9;
  static constexpr int skillCells = 12;
  static constexpr int evolvedCells = 8;

  /// Its cells' looks, the lands' pictures, the skills of the pet that it opens on and the sets' buttons.
  static void preload(PreloadList& list);

  bool init() override;
  void handleHelp() override;

 private:
  void bindRooms();
  void bindSkills();
  void bindEvolution();

  // Drawing
  void refreshPet();
  void event_refresh();
  void clearPet();
  void showPet(const EmhPet& pet);
  void showSkills(const EmhPet& pet);
  void showRooms();
  void refreshUpgrade();
  void setEvolveLayer();
  void showEvolvedCell(int cell, const EmhPet* pet);
  void createPetSkillLockLayer();

  // Acting
  /// The pet is looked up again whenever it is needed: every reply replaces it.
  std::shared_ptr<const EmhPet> pet() const;
  int petPos() const;
  int rerollCost(const EmhPet& pet) const;
  void handleTapSkill(int index);
  void handleGrasp();
  void handleGrasp_OK();
  void handleTapRoom(int room);
  void handleClearCD(int room);
  void handleClearCD_All();
  void handleUpgrade();
  void handleEvolve();
  void handleHelper();
  void handleSelectCommon();
  void handleSelectEvolve();
  void handleAllSkillContent();

  SetSwitch sets_;
  bool evolution_ = false;
  int curTab_ = 0;
  Handle<Node> lockBadge_;
  std::array<Node*, roomCount> rooms_{};
};

/// Every skill that an evolved pet may learn.
class PetAllSkillContent : public AllSkillsLayer {
 public:
  static void preload(PreloadList& list) { AllSkillsLayer::preload(list, catalogue()); }

  PetAllSkillContent();

 private:
  static SkillCatalogue catalogue();
};
