/*
 * Turns the numbers of a finished fight into a list of rewards, and a single reward into an icon
 * with its name and amount. The amounts come from the battle record, apart from the one for the
 * door, which is read from the client's state at the time of the call. The picture path and the
 * drawn row both go through lookOf, so they agree for each kind, and a kind that lookOf doesn't
 * know yields an empty path and a null row.
 */
#include "battle/result/reward_rows.h"

#include <fmt/format.h>

#include "client/battle/battle.h"
#include "client/client.h"
#include "client/door/door.h"
#include "core/checked.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "widgets/attribute_labels.h"
#include "widgets/item_pictures.h"
#include "widgets/rewards.h"

namespace {

// Added to a star from 1 to 4 it gives the kind: 7 + 1 = 8, 7 + 4 = 11.
constexpr int starDustBase = static_cast<int>(RewardKind::FirstStarDust) - 1;
constexpr float textGap = 10;

struct RewardLook {
  std::string picture;
  std::string name;
};

RewardLook plainLook(std::string_view icon, std::string_view wordFile, std::string_view wordKey) {
  return {Utility::getImagePath(icon), word(wordFile, wordKey)};
}

/// Shown and named as the same currency is everywhere else.
RewardLook currencyLook(RewardType type, int id) { return {rewardPicture(type), Utility::getItemName(id)}; }

std::optional<RewardLook> lookOf(RewardKind kind) {
  using enum RewardKind;
  // Tested before the switch because the kinds 9 and 10 have no enumerator to name in a case. Kind
  // 10 gives star 3 and the word "star_dust3".
  if (kind >= FirstStarDust && kind <= LastStarDust) {
    const int star = static_cast<int>(kind) - starDustBase;
    return RewardLook{rewardPicture(starOfGrade(star)), word("starWord.plist", fmt::format("star_dust{}", star))};
  }
  switch (kind) {
    case Gold: return plainLook("fight-UI/coin-1.png", "publicWord.plist", "gold");
    case Experience: return plainLook("fight-UI/exp.png", "publicWord.plist", "exp");
    case Score: return plainLook("fight-UI/wang.png", "publicWord.plist", "score");
    case Honour: return plainLook("public/icon_rongyu.png", "arenaWord.plist", "honour");
    case WarriorStone: return currencyLook(RewardType::WarriorStone, itemId::warriorStone);
    case Spirit: return currencyLook(RewardType::Spirit, itemId::spirit);
    case HolyWater: return currencyLook(RewardType::HolyWater, itemId::holyWater);
    case BlueEnergy: return currencyLook(RewardType::BlueEnergy, itemId::blueEnergy);
    case RedEnergy: return currencyLook(RewardType::RedEnergy, itemId::redEnergy);
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<BattleReward> rewardsOf(const BattleInfo& battle, SceneId origin) {
  // The order written here is the order handed out. A star type of 0 would make kind 7, which has
  // no look, so its amount is forced to 0 and the erase below drops it.
  std::vector<BattleReward> rewards{
      {RewardKind::Gold, battle.iGold},
      {RewardKind::Score, battle.iRepu},
      {RewardKind::Experience, battle.iExp},
      {RewardKind::Honour, battle.iHonour},
      {RewardKind{safeAdd(starDustBase, battle.iStarType)}, battle.iStarType == 0 ? 0 : battle.iStar},
      {RewardKind::WarriorStone, origin == SceneId::Door ? client().door.warrior : 0}};
  std::erase_if(rewards, [](BattleReward reward) { return reward.amount == 0; });
  return rewards;
}

std::string rewardIcon(BattleReward reward) {
  std::optional<RewardLook> look = lookOf(reward.kind);
  return look ? std::move(look->picture) : std::string();
}

Owned<Sprite> createReward(BattleReward reward) {
  const std::optional<RewardLook> look = lookOf(reward.kind);
  if (!look) return nullptr;
  auto icon = Sprite::createOrEmpty(look->picture);
  icon->setAnchor(anchor::left);
  auto text = Utility::createCustomLayer(look->name, fmt::format(" +{}", reward.amount), anchor::left, 0);
  // The text becomes a child of the icon, so it moves and goes away with it.
  Utility::addChildByAnchorPos(icon.get(), std::move(text), anchor::right, {textGap, 0});
  return icon;
}
