#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"
#include "ui/router/ids.h"

struct BattleInfo;

/// 8 to 11 are the four kinds of star dust.
enum class RewardKind {
  Gold = 1,
  Experience = 2,
  Score = 4,
  FirstStarDust = 8,
  LastStarDust = 11,
  Honour = 16,
  WarriorStone = 19,
  Spirit = 20,
  HolyWater = 21,
  BlueEnergy = 22,
  RedEnergy = 23,
};

struct BattleReward {
  RewardKind kind;
  int amount;
};

/// All that a won fight gave but its items, the most important first.
std::vector<BattleReward> rewardsOf(const BattleInfo& battle, SceneId origin);

/// The icon's picture file; empty for an unknown kind.
std::string rewardIcon(BattleReward reward);
/// An icon that hangs by its left end, with "Gold +120" beside it. Null for an unknown kind.
Owned<Sprite> createReward(BattleReward reward);
