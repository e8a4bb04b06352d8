#pragma once

#include <string>

#include "core/item_ids.h"

/// What a reward is shown as.
enum class RewardType {
  Diamond = 0,
  Gold = 1,
  Experience = 2,
  Coupon = 3,
  Reputation = 4,
  Energy = 5,
  Item = 6,
  Text = 7,
  Star1 = 8,
  Star2 = 9,
  Star3 = 10,
  Star4 = 11,
  PetEnergy = 12,
  Soul = 13,
  ReputationCoin = 14,
  Star = 15,
  Blank = 16,
  Prop46 = 17,
  RefineStone = 18,
  WarriorStone = 19,
  Spirit = 20,
  HolyWater = 21,
  BlueEnergy = 22,
  RedEnergy = 23,
};

struct EmhItem;

// Which file shows a thing. Each answers a whole path, or the empty text when there is no such picture.

/// `variant` tells the levels of a gem apart. A box goes by its icon id.
std::string itemPicture(ItemKind kind, int id, int variant = 0);
/// Currencies, curios and the plain glyphs.
std::string specialPicture(int id);
std::string rewardPicture(RewardType type);
/// `RewardType::Item` for an id that is no currency.
RewardType rewardTypeOf(int id);

/// The coloured rim of fine equipment and coats.
std::string qualityFrame(const EmhItem& item);
std::string amuletFrame(int quality);
