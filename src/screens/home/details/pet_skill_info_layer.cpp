/*
 * Shows one skill of a pet and lets the player lock or unlock it. The argument tells which cell is
 * meant and whether it is locked; from that follow the picture, the price line and what the button
 * does. Locking is checked and sent straight away, while unlocking first asks the player to
 * confirm. Evolved and normal skills take the same path but have their own icons, checks and
 * requests.
 */
#include "screens/home/details/pet_skill_info_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/pet/pet_requests.h"
#include "client/player/offers.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"

bool PetSkillInfoLayer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::PetSkillInfo))) return false;
  initLayer(shown_);
  Utility::checkTeach(*this);
  return true;
}

void PetSkillInfoLayer::initLayer(const petSkillArg& argument) {
  constexpr std::string_view padlock = "ui-zhuzao/suo.png";
  // An empty cell leaves the card with its bare layout; `init` still succeeds, and the close
  // button works.
  if (argument.skill <= 0) return;
  Sprite* icon = showIcon(isEvolved() ? Utility::createPetEvolveSkillIcon(argument.skill)
                                      : Utility::createPetSkillIcon(argument.skill, argument.petLook));
  if (!icon) return;
  if (const ItemRef owner = client().bag.getItemByPos(argument.petPos)) pet_.emplace(*owner);

  if (argument.locked) {
    showLocked(icon, padlock, 0.8f);
  } else {
    showLockPrice(padlock, Utility::getNeedPetSkillLockUnm(pet().get(), argument.kind));
  }
  onTap("btn_lock", &PetSkillInfoLayer::handleLockOrUnLock);
  setText("lab_name", textOfSkill("skill_name"));
  addDescription(textOfSkill("skill_des"), 230);
}

// Null when there was no item at the position, or when that item isn't a pet. Callers that send
// requests test for it.
std::shared_ptr<const EmhPet> PetSkillInfoLayer::pet() const { return pet_ ? itemAs<EmhPet>(pet_->get()) : nullptr; }

std::string PetSkillInfoLayer::textOfSkill(std::string_view prefix) const {
  // These two skills have a text for each pet look: skill 27 with look 5 reads "skill_name27_5",
  // while skill 12 reads "skill_name12".
  const bool differsByPet = shown_.skill == 27 || shown_.skill == 28;
  const std::string suffix = differsByPet ? fmt::format("_{}", shown_.petLook) : "";
  return findWord("petskillWord.plist", fmt::format("{}{}{}", prefix, shown_.skill, suffix)).value_or("");
}

// Tells whether locking one more would leave the pet without an open skill. Among evolved skills,
// three with two locked leave one open, so the answer is true. Cells below 1 hold no skill and
// aren't counted.
bool PetSkillInfoLayer::isLastOpenSkill(const EmhPet& owner) const {
  if (!isEvolved()) return Utility::getIsAllPetSkillLocked(&owner, PetSkillKind::Normal);
  const auto skills = std::ranges::count_if(owner.vEvoSkillList, [](int skill) { return skill >= 1; });
  return skills - std::ranges::count(owner.vEvoSkillLockList, true) <= 1;
}

void PetSkillInfoLayer::handleLockOrUnLock() {
  if (!shown_.locked) return lockSkill();
  Utility::confirmPrice("pet_unlock_skill", {*this, &PetSkillInfoLayer::sendPetUnlockSkill}, 0);
}

void PetSkillInfoLayer::lockSkill() {
  const auto owner = pet();
  if (!owner) return handleClose();
  // Too few locks leaves the card open behind the warning, unlike the outcomes below, which all
  // close it.
  if (Utility::getCurPetSkillLock() < Utility::getNeedPetSkillLockUnm(owner.get(), shown_.kind)) {
    return Utility::showWarningWithKey("no_pet_skilllock");
  }

  if (isLastOpenSkill(*owner)) {
    Utility::showWarningWithKey("petskill_alllock");
  } else if (isEvolved()) {
    EvolutionRequests::sendPetEvolveLockSkill(shown_.petPos, shown_.slot);
  } else {
    PetRequests::sendPetLockSkill(shown_.petPos, shown_.slot);
  }
  handleClose();
}

void PetSkillInfoLayer::sendPetUnlockSkill() {
  const auto send = isEvolved() ? EvolutionRequests::sendPetEvolveUnlockSkill : PetRequests::sendPetUnlockSkill;
  // The pet is asked for again, as time has passed since the card opened. Without it nothing is
  // sent, but the card closes all the same.
  if (pet()) send(shown_.petPos, shown_.slot);
  handleClose();
}
