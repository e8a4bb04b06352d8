#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "client/items/rewards.h"
#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "widgets/item_pictures.h"

struct ActivityItem;

/// Something gained: `{.type = RewardType::Item, .amount = 2, .id = 10001}`.
struct Gain {
  RewardType type = RewardType::Item;
  int amount = 0;
  // For `RewardType::Item`. The kind follows from the id unless it is given.
  int id = 0;
  int boxIcon = 0;
  ItemKind kind = ItemKind::None;
  /// For `RewardType::Text`.
  std::string text = {};
};

/// When, where and how a gain floats up.
struct GainShow {
  /// Its place in a batch: each waits for those before it.
  int index = 0;
  float delay = 0;
  /// Of a critical gain; shown from 2 on.
  int multiplier = 1;
  /// The zero point is the middle of the screen.
  Point at = {};
};

/// The stars come in the grades 1 to 4.
RewardType starOfGrade(int grade);

enum class CountPlace { Right = 0, Below = 1 };

namespace Utility {

// A picture with its amount pops up over the running scene, rises and fades. Nothing shows for an amount below 1.
void showGetItem(const Gain& gain, const GainShow& show = {});
void showGetItem(RewardType type, int amount, int index = 0, float delay = 0, int multiplier = 1);
void showGetItem(RewardType type, int amount, Point at);
/// One after another, with no pause for those whose amount is below 1.
void showGains(std::initializer_list<Gain> gains);
void showGetActivityItem(const ActivityItem& item, int index = 0, int multiplier = 1);
/// All that the last opened box gave.
void showOpenBoxItem();
/// These, as a box's contents are shown.
void showOpenBoxItem(const std::vector<BoxItem>& items);
/// The presents that the tutorial ends with, whether it was played or skipped.
void showTeachRewards();

/// What those that are not items draw, by their paths from the resources' root: the currencies' pictures and the
/// digits.
std::vector<std::string> gainPictures();

/// The picture with its amount, to stay on a screen. Null when the gain has no picture.
Owned<Sprite> createGetItem(const Gain& gain, CountPlace place = CountPlace::Right);

/// Opens the level-up notice if one is waiting: on `parent`, or without one on the running scene.
void showLevelUp(Node* parent);

}  // namespace Utility
