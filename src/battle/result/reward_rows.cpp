#include "battle/result/reward_rows.h"

#include <fmt/format.h>

#include "client/battle/battle.h"
#include "client/client.h"
#include "client/door/door.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "widgets/attribute_labels.h"

namespace {

constexpr int starDustBase = static_cast<int>(RewardKind::FirstStarDust) - 1;
constexpr float textGap = 10;

struct RewardLook {
  std::string icon;
  std::string_view wordFile;
  std::string wordKey;
};

std::optional<RewardLook> lookOf(RewardKind kind) {
  using enum RewardKind;
  if (kind >= FirstStarDust && kind <= LastStarDust) {
    const int star = static_cast<int>(kind) - starDustBase;
    return RewardLook{fmt::format("xing/x_{}.png", star), "starWord.plist", fmt::format("star_dust{}", star)};
  }
  switch (kind) {
    case Gold: return RewardLook{"fight-UI/coin-1.png", "publicWord.plist", "gold"};
    case Experience: return RewardLook{"fight-UI/exp.png", "publicWord.plist", "exp"};
    case Score: return RewardLook{"fight-UI/wang.png", "publicWord.plist", "score"};
    case Honour: return RewardLook{"public/icon_rongyu.png", "arenaWord.plist", "honour"};
    case WarriorStone: return RewardLook{"public/icon_xingshi.png", "itemName.plist", "90016"};
    case Spirit: return RewardLook{"public/icon_lingshi.png", "itemName.plist", "90017"};
    case HolyWater: return RewardLook{"public/icon_holywater.png", "itemName.plist", "90018"};
    case BlueEnergy: return RewardLook{"public/icon_blueeng.png", "itemName.plist", "90019"};
    case RedEnergy: return RewardLook{"public/icon_redeng.png", "itemName.plist", "90020"};
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<BattleReward> rewardsOf(const BattleInfo& battle, SceneId origin) {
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

Owned<Sprite> createReward(BattleReward reward) {
  const std::optional<RewardLook> look = lookOf(reward.kind);
  if (!look) return nullptr;
  auto icon = Sprite::createOrEmpty(Utility::getImagePath(look->icon));
  icon->setAnchor(anchor::left);
  auto text = Utility::createCustomLayer(word(look->wordFile, look->wordKey), fmt::format(" +{}", reward.amount),
                                         anchor::left, 0);
  Utility::addChildByAnchorPos(icon.get(), std::move(text), anchor::right, {textGap, 0});
  return icon;
}
