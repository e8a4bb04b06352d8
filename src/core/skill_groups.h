#pragma once

#include <array>

inline constexpr int skillsPerMaster = 4;

/// The ids of the skills that each of the ten masters teaches.
inline constexpr std::array<std::array<int, skillsPerMaster>, 10> skillsOfMasters{{{2, 5, 26, 34},
                                                                                   {1, 16, 23, 39},
                                                                                   {17, 27, 32, 33},
                                                                                   {6, 13, 31, 37},
                                                                                   {12, 24, 28, 38},
                                                                                   {7, 8, 19, 21},
                                                                                   {9, 14, 25, 29},
                                                                                   {3, 4, 20, 30},
                                                                                   {10, 15, 22, 40},
                                                                                   {11, 18, 35, 36}}};
