#pragma once

#include <functional>
#include <optional>

#include "screens/growth/skill/skill_grid.h"
#include "screens/growth/skill/skill_row.h"
#include "ui/screen/drag_screen.h"
#include "widgets/set_switch.h"

/// The skill screen: learned skills are dragged from the grid onto the hero's six slots, and off them again. It only
/// asks; the slots change when the server has answered.
class SkillLayer : public DragScreen {
 public:
  bool init() override;
  void onEnter() override;
  void handleHelp() override;
  /// For its loader: the grid, and the flash of a skill dropped into a slot.
  static void preload(PreloadList& list);

 protected:
  // For a screen with more slots than the hero's.

  /// All of the screen but the tutorial's step, which `checkTutorial` opens last.
  bool build();
  void checkTutorial();
  /// A skill of the grid was dropped on `target`.
  virtual void dropFromGrid(int skillId, Node& target);
  virtual void event_refresh();

  /// A tap on the slot shows its skill, and `onDrop` gets the skill when it has been dragged to another area.
  void bindSlot(Node* slot, std::function<int()> skillId, std::function<void(int skillId, Node& target)> onDrop);
  void bindAmulet(const SkillRow& row, std::function<int()> set);
  static void celebrateDrop(Node& slot);
  static bool isSixthSlotOpen();
  static void showSkillLockWarning();

 private:
  void bindButtons();
  void bindGrid();
  void bindHeroSlots();
  void lockForTutorial();

  void event_refreshEquedSkill();
  void showSkillInfo(int skillId);
  static void handleReset();

  const SkillRow::SkillIds& shownSkills() const;

  SkillGrid grid_;
  std::optional<SkillRow> heroRow_;
  SetSwitch sets_;
};
