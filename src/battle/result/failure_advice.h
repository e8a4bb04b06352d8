#pragma once

#include <vector>

#include "ui/router/ids.h"

/// The numbers are those of the words and the icons.
enum class Advice { WearEquipment = 0, LearnSkills = 1, Forge = 2, HireMercenaries = 3, ImproveSkills = 4 };

/// What would help the player most, after the model's last fight was lost.
namespace BattleFailedHelpCore {

/// One or two pieces of advice, in the order in which they are shown.
std::vector<Advice> calculate(SceneId origin);

bool notEnoughEquNum();
bool notEnoughSkillNum();
bool notEnoughMerNum();

}  // namespace BattleFailedHelpCore
