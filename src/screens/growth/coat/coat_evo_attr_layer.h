#pragma once

#include <array>
#include <memory>

#include "client/items/item_ref.h"
#include "ui/screen/ui_layer.h"
#include "widgets/all_skills_layer.h"
#include "widgets/choice.h"

struct EmhCoat;

/// An evolved coat's three bonuses, rolled again in one of four kinds with up to two kept, then saved or dropped;
/// and its evolution skills, which a reset rolls anew. The server decides every roll and every price.
class CoatEvoAttrLayer : public UILayer {
 public:
  using Argument = ItemRef;
  explicit CoatEvoAttrLayer(ItemRef coat);
  /// The marks of locked cells and skills.
  static void preload(PreloadList& list);
  bool init() override;
  void handleHelp() override;

 private:
  /// The coat as the model holds it now: every reply replaces it with an edited copy, and it may have left its place.
  std::shared_ptr<const EmhCoat> coat() const;

  void bindButtons();
  void event_refresh();
  void event_refresh_gold();
  void event_refresh_attr();
  void event_refresh_skill();

  void handleSkills();
  void handleReset();
  void sendSkillReset();
  void handleSkill(int slot);
  void handleLock(int attribute);
  void handleActType(int kind);
  void handleActivate();
  void sendActivate();
  void handleSave();
  void handleCancel();
  void showActivationCosts();

  /// Where the coat lies; none when the screen was opened without one.
  std::optional<int> position_;
  std::array<Choice, 3> locks_;
  Choice kinds_;
  int kind_ = 0;
  int gold_ = 0, diamonds_ = 0, spirit_ = 0;
  int lockCost_ = 0;
};

/// Every evolution skill that a coat may learn.
class CoatEvoAllSkillContent : public AllSkillsLayer {
 public:
  static void preload(PreloadList& list) { AllSkillsLayer::preload(list, catalogue()); }

  CoatEvoAllSkillContent();

 private:
  static SkillCatalogue catalogue();
};
