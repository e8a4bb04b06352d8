/*
 * Turns the numbers in a battle record (skill, kill, buff, passive) and a figure's coat or pet
 * type into clip file names. Each public function only formats text and never looks whether the
 * file exists. Some numbers are first mapped to a shared one, because several skills use the same
 * movement or effect, and the mapping differs between attacking, being hit and the hit effect.
 * Where a clip depends on the side, the right one gets a suffix and the left one none.
 */
#include "battle/record/clip_paths.h"

#include <fmt/format.h>

#include "core/constants/resources.h"
#include "core/lists.h"

namespace clipPath {
namespace {

namespace folder = fightScriptFolder;

/// The one skill whose hit effect is drawn for each side apart.
constexpr int sidedHitEffect = 9;

std::string_view sideSuffix(Side side) { return side == Side::Right ? "_Opposition" : ""; }

/// Several skills share one movement.
int attackMovement(int skill) {
  // Skill 9 with coat 1 thus becomes "skill2/Coat1_2attack.plist" in the attack folder, while
  // getSkillEffectPath still asks for "Effect9".
  if (Utility::contains(std::array{3, 9, 26, 27}, skill)) return 2;
  if (Utility::contains(std::array{16, 18, 19, 20, 40}, skill)) return 34;
  if (skill == 23) return 33;
  return skill == 30 ? 24 : skill;
}

// The listed skills share movement 0; any other number, listed nowhere, names its own clip.
int hitMovement(int skill) {
  return Utility::contains(std::array{1, 2, 4, 7, 10, 13, 14, 16, 20, 21, 31, 100}, skill) ? 0 : skill;
}

int hitEffect(int skill) { return Utility::contains(std::array{1, 2, 21}, skill) ? 0 : skill; }

// No slash is put between folder and name, so the folder text has to end with its own.
std::string coatClip(std::string_view folder, int coatType, std::string_view deed) {
  return fmt::format("{}Coat{}_{}.plist", folder, coatType, deed);
}

std::string petClip(std::string_view folder, int petType, std::string_view deed) {
  return fmt::format("{}Role/Pet{}_{}.plist", folder, petType, deed);
}

// The file number appears twice, as folder and as prefix: buff 0 appears with
// "1/1_buff_appear.plist" under the buff folder.
std::string buffClip(int buff, std::string_view moment) {
  return fmt::format("{0}{1}/{1}_buff_{2}.plist", folder::buff, buffFileNumber(buff), moment);
}

}  // namespace

std::string roleClipName(Side side) { return sidedName("battleRole", side); }
std::string getRolePath(Side side) { return fmt::format("fightScript/{}.plist", roleClipName(side)); }

std::string getStartFightPath(int coatType) { return coatClip(folder::startFight, coatType, "startFight"); }
std::string getRunBackPath(int coatType) { return coatClip(folder::runBack, coatType, "RunBack"); }
std::string getBlockPath(int coatType) { return coatClip(folder::block, coatType, "block"); }
std::string getMissPath(int coatType) { return coatClip(folder::miss, coatType, "miss"); }
std::string getDeadPath(int coatType) { return coatClip(folder::dead, coatType, "dead"); }
std::string getWinPath(int coatType) { return coatClip(folder::win, coatType, "win"); }

std::string getAttackPath(int coatType, int skill) {
  return fmt::format("{0}skill{1}/Coat{2}_{1}attack.plist", folder::attackRole, attackMovement(skill), coatType);
}

std::string getSkillEffectPath(Side side, int skill) {
  return fmt::format("{}Effect{}{}.plist", folder::attackEffect, skill, sideSuffix(side));
}

std::string getSkillPreEffectPath(Side side, int skill) {
  return fmt::format("{}Effect{}-pre{}.plist", folder::attackEffect, skill, sideSuffix(side));
}

// Passives 0, 1 and 2 stand for skills 38, 39 and 40, padded to three digits: 0 gives
// "skill/038/038D.act". Any other number gives the empty text, which callers must expect.
std::string getPassivePath(int passive) {
  constexpr int firstPassiveSkill = 38, passiveCount = 3;
  if (passive < 0 || passive >= passiveCount) return {};
  return fmt::format("skill/{0:03}/{0:03}D.act", firstPassiveSkill + passive);
}

std::string getKillPath(int coatType, int kill) {
  return fmt::format("{0}kill{1}/Coat{2}_{1}Kill.plist", folder::killRole, kill, coatType);
}

std::string getKillEffectPath(Side side, int kill) {
  return fmt::format("{}SS_Effect{}{}.plist", folder::killEffect, kill, sideSuffix(side));
}

std::string getWasHitPath(int coatType, int skill) {
  return fmt::format("{0}skill{1}/Coat{2}_{1}wasHit.plist", folder::wasHitRole, hitMovement(skill), coatType);
}

// The suffix is added for skill 9 alone: "WasHit_Effect9_Opposition.plist" on the right,
// "WasHit_Effect9.plist" on the left. Other skills get one name for both sides.
std::string getWasHitEffectPath(Side side, int skill) {
  return fmt::format("{}WasHit_Effect{}{}.plist", folder::wasHitEffect, hitEffect(skill),
                     skill == sidedHitEffect ? sideSuffix(side) : "");
}

// Takes no coat type, unlike getWasHitPath: one movement serves every coat.
std::string getSSWasHitPath(int kill) {
  return fmt::format("{0}ss{1}/Coat_{1}SSwasHit.plist", folder::ssWasHitRole, kill);
}

std::string getSSWasHitEffectPath(int kill) {
  return fmt::format("{}SSWasHit_Effect{}.plist", folder::ssWasHitEffect, kill);
}

std::string getPetAttackPath(int petType) { return petClip(folder::petAttack, petType, "0attack"); }
std::string getPetSkillAttackPath(int petType) { return petClip(folder::petAttack, petType, "1attack"); }
std::string getPetBlockPath(int petType) { return petClip(folder::petBlock, petType, "block"); }

// Numbers up to 10 move up by one and later ones stay, so 0 becomes 1, 10 becomes 11 and 12
// remains 12.
int buffFileNumber(int buff) {
  constexpr int lastShiftedBuff = 10;
  return buff <= lastShiftedBuff ? buff + 1 : buff;
}

std::string getBuffAppearPath(int buff) { return buffClip(buff, "appear"); }
std::string getBuffPreAppearPath(int buff) { return buffClip(buff, "appear-pre"); }
std::string getBuffTriggerPath(int buff) { return buffClip(buff, "trigger"); }
std::string getBuffDisappearPath(int buff) { return buffClip(buff, "disappear"); }

}  // namespace clipPath
