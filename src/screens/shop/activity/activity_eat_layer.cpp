/*
 * Runs a panel that hands out energy, with a wait between claims. The wait is read from the
 * player's system info: refresh_eatInfo draws it when the panel opens and at each eatGiveHpCd
 * event, while a ticking label counts it down in between. A tap is checked against the wait and
 * the energy limit before a request goes out.
 */
#include "screens/shop/activity/activity_eat_layer.h"

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/player/wallet.h"
#include "core/config/system.h"
#include "core/constants/events/activities.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr int childTag = 100;
constexpr Color cooling{100, 100, 100};
constexpr int secondsAnHour = 3600;

int waitLeft() { return client().player.systemInfo.giveHp.left(); }

}  // namespace

bool ActivityEatLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityEat), Father::Covered)) return false;
  // Whole hours: a wait of 7200 seconds reads as 2.
  setText("word", word("activityWord.plist", "actEatWord", g_sys_give_hp_cd / secondsAnHour, g_sys_give_hp));
  listen(event::eatGiveHpCd, &ActivityEatLayer::refresh_eatInfo);
  onTap("btn_eat", &ActivityEatLayer::get_eatFoodInfo);
  refresh_eatInfo();
  if (auto* clock = dynamic_cast<Label*>(node("eatTime")->childByTag(childTag))) {
    // The wait is fetched through a function, not captured, and the clock hides itself when 0
    // seconds are left.
    ticking::countdown(
        *clock, [] { return client().player.systemInfo.giveHp; },
        [this](int left) { setVisible("eatTime", left != 0); });
  }
  return true;
}

// Once the wait is over, the button stays grey until the panel is built again.
void ActivityEatLayer::refresh_eatInfo() {
  setVisible("food", false);
  setVisible("eatTime", false);
  if (waitLeft() > 0) {
    setVisible("eatTime", true);
    Node* ground = node("diban");
    ground->setColor(cooling);
    if (Node* tinted = ground->childByTag(childTag)) tinted->setColor(cooling);
    setEnabled("btn_eat", false);
  } else {
    setVisible("food", true);
  }
}

void ActivityEatLayer::get_eatFoodInfo() {
  // The wait is tested first, so a player who is both waiting and full sees only the wait warning.
  // Energy equal to the maximum already counts as full.
  if (waitLeft() > 0) return Utility::showWarningWithKey("loginEng_cd");
  if (Utility::getCurEnergy() >= g_sys_iEneryMax) return Utility::showWarningWithKey("get_loginEng_full");
  PlayerRequests::sendSystemGiveHp();
}
