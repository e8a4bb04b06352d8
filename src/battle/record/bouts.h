#pragma once

#include <span>
#include <vector>

#include "battle/record/side.h"
#include "client/battle/battle.h"

// A team fight, cut where a fighter is replaced.

const std::vector<BattleHero>& teamOf(const BattleInfo& battle, Side side);
/// The hero at `index`, or the team's last when it has fewer; a blank one for an empty team.
const BattleHero& heroOf(const BattleInfo& battle, Side side, int index);

int startIndexOf(const BattleInfo& bout, Side side);
const BattleHero& startingHero(const BattleInfo& bout, Side side);

/// One bout at least. Each has both whole teams; only the last has the outcome and the rewards.
std::vector<BattleInfo> splitBattle(const BattleInfo& battle);

struct HeroValues {
  int hp = 0;
  int sp = 0;
  int fp = 0;

  friend bool operator==(const HeroValues&, const HeroValues&) = default;
};

/// What the earlier bouts left to the hero who starts `bout`.
HeroValues valuesAtStartOf(const BattleInfo& bout, std::span<const BattleInfo> earlierBouts, Side side);

/// The side whose fighter died last; the left one when nobody did.
Side loserOf(const BattleInfo& bout);
