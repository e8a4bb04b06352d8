#pragma once

#include <string>

struct UserSoul;

namespace Utility {

/// The power that the soul needs for its next level.
int getSoulLevelPower(const UserSoul& soul);

/// The lowest grades have none.
bool soulHasAttribute(int grade);
std::string getSoulName(int grade, int attribute);
/// The same for a reward id; empty for one that is no soul.
std::string getSoulName_OpenBox(int id, int attribute);
/// The grade of the soul that a reward id stands for; 0 for none.
int soulGradeOfReward(int id);

}  // namespace Utility
