#pragma once

#include <array>

#include "client/model_state.h"

struct SkillInfo : ModelState {
  static constexpr int setCount = 3, slotCount = 6, skillCount = 40, masterCount = 10;

  std::array<std::array<int, slotCount>, setCount> equipped{};  ///< skill ids; 0 for an empty slot
  std::array<bool, skillCount> learned{};                       ///< by skill id less 1
  std::array<bool, masterCount> mastered{};
  std::array<bool, masterCount> defied{};  ///< "res"
  bool unlock = false;                     ///< the sixth slot is open

  bool hasLearned(int skillId) const { return skillId >= 1 && skillId <= skillCount && learned[skillId - 1]; }
};
