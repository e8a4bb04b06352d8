#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/mercenary/own_sets.h"
#include "client/wizard/wizard.h"
#include "ui/router/preload_list.h"
#include "ui/screen/drag_screen.h"

/// The totem's skills: dragged onto the three sets and off them again, and upgraded with holy water. The replies
/// carry nothing, so the screen applies what it asked for when they come.
class TotemSkillLayer : public DragScreen {
 public:
  /// The icons of the skills that the player is known to hold, and of those that an empty slot shows greyed.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  static constexpr int slotCount = 8;
  static constexpr int setCount = 3;

  void bindSlots();
  void bindSets();
  void handleSwitchTab(int tab);

  void event_skillinfo();
  void event_upskill();
  void event_equskill();
  void event_unequskill();
  void event_refreshTeamUser();
  void event_refreshSkill();
  void event_refreshEquSkill();
  void refreshAll();
  void refreshVarInfo();

  /// The owned skill of a slot, in id order.
  static std::optional<WizardSkill> ownedAt(int slot);
  static std::optional<WizardSkill> equippedOn(int set);
  static int levelLimit();
  static bool isSetOpen(int set);

  void showEquipSlot(int slot);
  void showUpgradeSlot(int slot);
  void handleSkill(int slot);
  void handleEquSkill(int set);
  void handleUpSkill(int slot);
  void handleTapMer(int set);
  void event_showTeamMer();
  void dropOnSet(int skillId, Node& target);
  void dropOffSet(int skillId, Node& target);
  std::optional<int> setOf(const Node& target) const;

  std::array<Node*, setCount> targets_{};
  std::vector<OwnSet> sets_;
};
