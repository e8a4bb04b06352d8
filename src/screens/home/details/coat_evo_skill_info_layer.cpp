/*
 * Shows one skill of a coat together with its later stages, and lets the player lock or unlock it.
 * `init` sets up the card, and `initLayer` then takes hold of the coat, works out the price and
 * fills in the texts. The button opens a price prompt, whose consent leads to one of the two send
 * methods; these send nothing if the coat has gone, and close the card either way.
 */
#include "screens/home/details/coat_evo_skill_info_layer.h"

#include <algorithm>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/equipment.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view skillWords = "skillWord.plist";

/// A block of skills that grow in stages: first come all of the first stage, then all of the second, and so on.
struct SkillFamily {
  // With {1, 9, 3}, skills 1 to 9 are the first stage, 10 to 18 the second and 19 to 27 the third,
  // so skill 1 grows into 10 and then into 19.
  int firstSkill;
  int skillsInStage;
  int stages;
  /// The coat's evolution level that each stage needs.
  std::array<int, 3> neededLevels;

  int stageOf(int skill) const { return (skill - firstSkill) / skillsInStage; }
  // The lower bound needs its own test: for skill 0, `stageOf` gives -1 / 9, which rounds to 0 and
  // would pass as the first stage.
  bool holds(int skill) const { return skill >= firstSkill && stageOf(skill) < stages; }
};
// The blocks must not overlap, as the first that holds a skill is used. The second has two stages,
// so its third level stays 0 and is never read.
constexpr std::array<SkillFamily, 3> skillFamilies{
    {{1, 9, 3, {6, 12, 18}}, {33, 5, 2, {15, 21}}, {43, 13, 3, {1, 9, 18}}}};

std::string skillName(int skill) { return numberedWord(skillWords, "coatevo_skill_name", skill); }
std::string skillEffect(int skill) { return numberedWord(skillWords, "coatevo_skill_des", skill); }

}  // namespace

bool CoatEvoSkillInfoLayer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::CoatEvoSkillInfo))) return false;
  initLayer(shown_);
  Utility::checkTeach(*this);
  return true;
}

void CoatEvoSkillInfoLayer::initLayer(const CoatEvoSkillArg& argument) {
  // Starts at 1 for the lock about to be bought. A coat with two locked skills makes it 3, and so
  // three times the base price.
  int locks = 1;
  if (const auto coat = client().bag.getItemByPos<EmhCoat>(argument.coatPos)) {
    coat_.emplace(*coat);
    locks += static_cast<int>(std::ranges::count(coat->vEvoSkillLockList, 1));
  }
  lockPrice_ = safeMultiply(g_coatevo_iLockDia, locks);

  Sprite* icon = showIcon(Utility::createCoatEvolveSkillIcon(argument.skill));
  argument.locked ? showLocked(icon, "ui_bag/bagnew-4.png", 0.5f) : showLockPrice("public/icon_dia.png", lockPrice_);
  onTap("btn_lock", &CoatEvoSkillInfoLayer::handleLockOrUnLock);
  describe();
}

void CoatEvoSkillInfoLayer::describe() {
  constexpr Color laterColor{96, 94, 56};
  int skill = shown_.skill;
  const auto family = std::ranges::find_if(skillFamilies, [skill](const auto& each) { return each.holds(skill); });
  if (family == skillFamilies.end()) {
    addDescription(skillName(skill) + "\n" + skillEffect(skill), 210);
    return;
  }

  ScrollList* list = addListOver(node("scroll_bg"));
  // Adding a whole stage leads to the same skill one stage on. From skill 10 the list shows 10 and
  // 19, and ends at 28, which the family doesn't hold; earlier stages are not shown.
  for (; family->holds(skill); skill += family->skillsInStage) {
    const bool isLater = skill != shown_.skill;
    const int level = family->neededLevels[family->stageOf(skill)];
    const std::string condition = isLater ? word(skillWords, "coatevo_skill_need_lv", level) : "";
    for (const std::string& text : {skillName(skill) + condition, skillEffect(skill)}) {
      list->addSubNode(piece::paragraph(text, textWidth, isLater ? laterColor : textColor));
    }
  }
}

void CoatEvoSkillInfoLayer::handleLockOrUnLock() {
  if (shown_.locked) {
    Utility::confirmPrice("coatevo_unlock_skill", {*this, &CoatEvoSkillInfoLayer::sendCoatEvoUnlockSkill}, 0);
  } else {
    Utility::confirmPrice("coatevo_lock_skill", Cost{CostType::Diamonds, lockPrice_},
                          {*this, &CoatEvoSkillInfoLayer::sendCoatEvolockSkill}, lockPrice_);
  }
}

void CoatEvoSkillInfoLayer::sendCoatEvolockSkill() {
  // The coat may have left its place while the prompt was open, so it is checked again before its
  // position is sent.
  if (coatIsThere()) EvolutionRequests::sendCoatEvolveLockSkill(shown_.coatPos, shown_.slot);
  handleClose();
}

void CoatEvoSkillInfoLayer::sendCoatEvoUnlockSkill() {
  if (coatIsThere()) EvolutionRequests::sendCoatEvolveUnlockSkill(shown_.coatPos, shown_.slot);
  handleClose();
}
