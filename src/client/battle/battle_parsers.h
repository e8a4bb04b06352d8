#pragma once

#include <vector>

#include "client/battle/battle_hero.h"
#include "net/reply.h"

/// Who a fighter is. It decides only where the name comes from.
enum class HeroKind {
  StageMonster = 0,  ///< "name" is a key of "monsterName.plist"
  TowerMonster = 1,  ///< "name" is a key of "towermonsterName.plist"
  Player = 2,
  NamedMonster = 3,  ///< of the tomb or the coast
};

namespace NetPort {

/// A skill slot that the server leaves out holds `absentSkill`; the newer features' replies mean 0 by it.
BattleHero getBattleHeroFromObj(const Reply& fighter, HeroKind kind, int absentSkill = BattleHero::noSkill);
/// The six skill slots of a fighter or a mecha.
std::vector<int> readSkillSlots(const Reply& fighter, int absentSkill);
/// A fighter with nothing but its skills, and the evolution levels that they depend on.
BattleHero getBattleSkillsFromObj(const Reply& fighter, int absentSkill = BattleHero::noSkill);

/// Stores a reply's "bat" as the model's battle. The outcome, the names and the type stay when they are not sent.
void updateBattleInfo(const Reply& bat, bool flag, HeroKind enemyKind, int absentSkill = BattleHero::noSkill);
/// Stores the rewards that stand beside "bat". `updateBattlePrizeInfo({})` leaves the battle without any.
void updateBattlePrizeInfo(const Reply& reply);

}  // namespace NetPort

/// The same for the manor, the doors, the teams and the totem. Their replies hold only players and mercenaries, mean 0
/// by a skill that they leave out, and may split a record between "video" and "videobyte".
struct BattleResults {
  static BattleHero getBattleHeroFromObj(const Reply& fighter);
  /// Stores a reply's "bat" as the model's battle. These fights have no rewards of their own.
  static void updateBattleInfo(const Reply& bat);
};
