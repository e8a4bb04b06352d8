#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/skill/skill.h"
#include "ui/screen/ui_layer.h"

/// The skill that the amulet worn in a set adds; nothing without an amulet of level 10 or more.
std::optional<int> amuletSkillOf(int set);

/// Six skill slots, and beside them the skill of an amulet. It is a member of its screen.
class SkillRow {
 public:
  static constexpr int slotCount = SkillInfo::slotCount;
  /// By slot; 0 for an empty one.
  using SkillIds = std::array<int, slotCount>;

  /// The slots are named `stem` and a number from `firstNumber` up. A layout may lack the amulet's node.
  SkillRow(UILayer& screen, std::string_view stem, int firstNumber, std::string_view amuletName);

  const std::array<Node*, slotCount>& slots() const { return slots_; }
  /// Null when the layout has none.
  Node* amulet() const { return amulet_; }
  /// Which of the slots that is, if any.
  std::optional<int> slotOf(const Node& node) const;

  /// The first slot that holds the amulet's skill is pointed out.
  void show(const SkillIds& skillIds, std::optional<int> amuletSkill);
  /// The last slot takes neither taps nor drops while it is locked.
  void setLastSlotOpen(bool open);

 private:
  void pointOut(Node& slot);

  UILayer* screen_;
  std::array<Node*, slotCount> slots_{};
  Node* amulet_;
  Handle<Node> bubble_;
};
