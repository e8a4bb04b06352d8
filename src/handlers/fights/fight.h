#pragma once

#include "client/battle/battle_parsers.h"
#include "net/reply.h"

/// How the fight of one command is read.
struct FightRules {
  bool flag = true;
  HeroKind enemies = HeroKind::Player;
  bool hasRewards = true;
};

namespace fightRules {
inline constexpr FightRules stage{.enemies = HeroKind::StageMonster};
inline constexpr FightRules namedMonsters{.enemies = HeroKind::NamedMonster};
inline constexpr FightRules duel{};
inline constexpr FightRules duelForNothing{.flag = false, .hasRewards = false};
}  // namespace fightRules

namespace NetPort {

/// Stores the reply's "bat" and its rewards as the model's battle. Without a "bat" it changes nothing and answers
/// false.
bool storeFight(const Reply& reply, const FightRules& rules);
/// Stores the fight, and has the screen that asked for it go to the battle scene.
bool replayFight(const Reply& reply, const FightRules& rules);
/// The same for a fight that `BattleResults` reads.
bool replayBattleResult(const Reply& reply);

/// Stores the fighter and has the open screen show its pop-up.
void showFighter(BattleHero fighter);

}  // namespace NetPort
