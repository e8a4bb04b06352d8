#pragma once

#include <string>

#include "battle/record/side.h"

/// The clip file of everything that a fighter does. `coatType` and `petType` are skeletons. Most of these files need
/// not exist: a skill without an effect simply has none.
namespace clipPath {

/// Builds the side's nodes, and is also the name under which their scripts are cached.
std::string roleClipName(Side side);
std::string getRolePath(Side side);

std::string getStartFightPath(int coatType);
std::string getRunBackPath(int coatType);
std::string getBlockPath(int coatType);
std::string getMissPath(int coatType);
std::string getDeadPath(int coatType);
std::string getWinPath(int coatType);

std::string getAttackPath(int coatType, int skill);
std::string getSkillEffectPath(Side side, int skill);
std::string getSkillPreEffectPath(Side side, int skill);
/// Empty for a passive skill that shows nothing.
std::string getPassivePath(int passive);

std::string getKillPath(int coatType, int kill);
std::string getKillEffectPath(Side side, int kill);

std::string getWasHitPath(int coatType, int skill);
std::string getWasHitEffectPath(Side side, int skill);
std::string getSSWasHitPath(int kill);
std::string getSSWasHitEffectPath(int kill);

std::string getPetAttackPath(int petType);
std::string getPetSkillAttackPath(int petType);
std::string getPetBlockPath(int petType);

/// The number that a record's buff has in file names.
int buffFileNumber(int buff);
std::string getBuffAppearPath(int buff);
std::string getBuffPreAppearPath(int buff);
std::string getBuffTriggerPath(int buff);
std::string getBuffDisappearPath(int buff);

}  // namespace clipPath
