/*
 * Picks advice after a lost fight by comparing the player's worn equipment, skills and team with
 * what the level calls for. Everything is read from the client model at the moment of the call.
 */
#include "battle/result/failure_advice.h"

#include <algorithm>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "core/checked.h"

namespace BattleFailedHelpCore {
namespace {

constexpr int slotsPerSet = 10;
/// The other two are the pet's and the coat's.
constexpr int equipmentSlots = 8;
constexpr int enoughSkills = 5;

const std::vector<BattleHero>& ownTeam() { return client().battle.battleInfo.vHeroList1; }

// Levels 3, 4 and 5 need 2, 3 and 4 pieces, levels 6 to 9 need 4 to 7, and from 10 on all eight
// slots count.
int enoughEquipment(int level) {
  if (level < 3) return 1;
  if (level < 6) return level - 1;
  return level < 10 ? level - 2 : equipmentSlots;
}

int enoughFighters(int level) {
  if (level < 20) return 0;
  return level < 35 ? 2 : 3;
}

}  // namespace

bool notEnoughEquNum() {
  const std::int64_t firstSlot = std::int64_t{slotsPerSet} * Utility::getCurSet();
  const auto isWornEquipment = [firstSlot](const ItemRef& item) {
    // Worn items have negative positions, ten to a set. In set 1, -11 is slot 0 and -18 is slot 7,
    // while -19 gives 8 and is not counted. The 64-bit type keeps the negation from overflowing.
    const std::int64_t slot = -std::int64_t{item->iPos} - 1 - firstSlot;
    return slot >= 0 && slot < equipmentSlots;
  };
  return std::ranges::count_if(client().bag.bodyItems, isWornEquipment) < enoughEquipment(Utility::getCurLevel());
}

bool notEnoughSkillNum() {
  // The player is found by name in the left team; when absent, skills are not advised. Negative
  // skill numbers do not count.
  const BattleHero* player = findBy(ownTeam(), &BattleHero::sName, Utility::getCurName());
  return player && std::ranges::count_if(player->vSkillList, [](int skill) { return skill >= 0; }) < enoughSkills;
}

// The team includes the player, so a need of 2 means one companion.
bool notEnoughMerNum() { return std::ssize(ownTeam()) < enoughFighters(Utility::getCurLevel()); }

std::vector<Advice> calculate(SceneId origin) {
  std::vector<Advice> basics;
  if (notEnoughEquNum()) basics.push_back(Advice::WearEquipment);
  if (notEnoughSkillNum()) basics.push_back(Advice::LearnSkills);
  // Missing basics come first and hide the other advice entirely.
  if (!basics.empty()) return basics;

  const bool takesMercenaries = origin == SceneId::AtlasLevel || origin == SceneId::AtlasBoss;
  return {Advice::Forge, takesMercenaries && notEnoughMerNum() ? Advice::HireMercenaries : Advice::ImproveSkills};
}

}  // namespace BattleFailedHelpCore
