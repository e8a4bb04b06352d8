#pragma once

#include <array>
#include <string_view>

/// The tutorial's steps: a row for each chapter, a layout for each step; an empty one is no step.
inline constexpr std::array<std::array<std::string_view, 12>, 9> g_sTeachMap{{
    {"teach1_01.map", "teach1_02.map", "teach1_04_2.map", "teach1_05.map", "teach1_05_2.map", "teach1_06.map"},
    {"teach2_01.map", "teach2_01_2.map", "teach2_02.map", "teach2_02_2.map", "teach2_03.map", "teach2_03_2.map",
     "teach2_05.map"},
    {"teach3_01.map", "teach3_02.map", "teach3_02_2.map", "teach3_03.map", "teach3_03_2.map", "teach3_04.map"},
    {"teach4_01.map", "teach4_01_2.map", "teach4_02.map", "teach4_02_2_1.map", "teach4_02_4.map", "teach4_04.map",
     "teach4_05.map"},
    {"teach4_06.map", "teach5_01.map", "teach5_02.map"},
    {},
    {"teach_helper.map", "teach_energy.map"},
    {"teach_help_ll.map", "teach_help_lr.map", "teach_help_decompose.map", "teach_help_forge.map",
     "teach_help_skill.map", "teach_help_soul_refine.map"},
    {"teach_team_atlas_01.map", "teach_team_atlas_02.map"},
}};

namespace teach {

enum Chapter {
  equip = 0,
  firstFight = 1,
  skill = 2,
  reinforce = 3,
  mainTask = 4,
  finished = 5,
  helper = 6,
  hint = 7,
  bossRooms = 8
};

/// The step's layout; empty where there is none.
std::string_view stepFile(int chapter, int index);
/// The hint of a help type, from the row of hints.
std::string_view hintFile(int helpType);

}  // namespace teach
