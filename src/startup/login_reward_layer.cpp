/*
 * Shows a row of gold, diamond and coupon amounts for each login reward step and lets the player
 * claim the current one. `init` counts the steps that the layout offers and fills their rows once;
 * `event_refresh` then sets the buttons from the player's `loginInfo`, at the start and again on
 * each `event::loginReward`. A claim only sends a request, so the rows change when that event
 * arrives.
 */
#include "startup/login_reward_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/events/activities.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "ui/router/route_table.h"
#include "widgets/item_pictures.h"

namespace {

constexpr Color amountColor{255, 220, 132};
constexpr int amountSize = 18;
constexpr float firstColumn = 60;
constexpr float columnWidth = 80;
constexpr std::string_view plusPicture = "libao/li-17.png", currentTitle = "libao/li-15-2.png";

std::string ofStep(std::string_view stem, int step) { return fmt::format("{}{}", stem, step); }

Sprite* addPicture(Node& row, const std::string& path, Point at) {
  Sprite* sprite = row.addChild(Sprite::createOrEmpty(path));
  sprite->setPosition(at);
  return sprite;
}

// Columns stand 80 apart from x = 60, so column 1 is at 140 and column 2 at 220. The plus sign
// goes halfway back to the column before, at 100 or 180.
void addAmount(Node& row, RewardType type, int amount, int column, bool followsAnother) {
  const float x = firstColumn + static_cast<float>(column) * columnWidth;
  if (followsAnother) addPicture(row, Utility::getImagePath(plusPicture), {x - columnWidth / 2, row.height() / 2 + 5});
  auto count = Utility::createWord(std::to_string(amount), font::plain, amountSize, amountColor);
  count->setAnchor(anchor::top);
  Utility::addChildByAnchorPos(addPicture(row, rewardPicture(type), {x, row.height() * 0.65f}), std::move(count),
                               anchor::bottom);
}

// An amount of 0 is left out. Coupons move up to column 1 if there are no diamonds: 500 gold and 3
// coupons stand at x = 60 and 140, with one plus between them.
void showRewards(Node& row, int step) {
  const int gold = valueAt(g_sys_vGoldLogin, step);
  const int diamonds = valueAt(g_sys_vDiaLogin, step);
  const int coupons = valueAt(g_sys_vCouponLogin, step);
  if (gold != 0) addAmount(row, RewardType::Gold, gold, 0, false);
  if (diamonds != 0) addAmount(row, RewardType::Diamond, diamonds, 1, gold != 0);
  if (coupons != 0) addAmount(row, RewardType::Coupon, coupons, diamonds != 0 ? 2 : 1, gold != 0 || diamonds != 0);
}

}  // namespace

void LoginRewardLayer::preload(PreloadList& list) {
  list.addImages({std::string(plusPicture), std::string(currentTitle)});
}

bool LoginRewardLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LoginReward))) return false;
  onTap("btn_close", &LoginRewardLayer::handleClose);
  // The layout has as many steps as it likes, numbered in order: the first number that it lacks ends them.
  for (; find(ofStep("btn_get", stepCount_)); ++stepCount_) {
    showRewards(*node(ofStep("bg", stepCount_)), stepCount_);
    onTap(ofStep("btn_get", stepCount_), handleGetReward);
  }
  // Has to follow the loop, because the refresh walks `stepCount_` steps.
  event_refresh();
  listen(event::loginReward, &LoginRewardLayer::event_refresh);
  Utility::playSoundEffect("first_charge_login_reward.wav");
  return true;
}

void LoginRewardLayer::event_refresh() {
  const LoginInfo& login = client().player.loginInfo;
  for (int step = 0; step < stepCount_; ++step) {
    const bool current = step == login.onlineRewardStep;
    const bool claimable = current && login.onlineRewardReady;
    Node* button = node(ofStep("btn_get", step));
    setEnabledTinted(button, claimable);
    // Steps other than the current one need no more than their disabled button.
    if (!current) continue;

    Utility::resetSpriteTexture(node<Sprite>(ofStep("title", step)), Utility::getImagePath(currentTitle));
    if (!claimable) setText(ofStep("lab_btn", step), word("btnWord.plist", "btn_get2"));
  }
}

void LoginRewardLayer::handleGetReward() {
  // Readiness is read again at the tap, so no request goes out unless the player's data allows it
  // at that moment.
  if (client().player.loginInfo.onlineRewardReady) PlayerRequests::sendSystemInlineReward();
}
