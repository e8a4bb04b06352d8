/*
 * Keeps the icons' visibility, glow and number badges in step with the client's state. Nothing is
 * remembered between refreshes: each event method reads the state afresh. Methods that may show or
 * hide icons of the row finish with refreshRewardIcons, which slides the visible ones into the
 * leading places. start must run first, since it fills the row and binds the taps.
 */
#include "screens/home/hub/reward_icons.h"

#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_marks.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/session/session.h"
#include "client/shop/shop.h"
#include "core/bridge/middle.h"
#include "core/config/system.h"
#include "core/state/app_flags.h"
#include "platform/engine/action/actions.h"
#include "screens/home/hub/glow.h"
#include "screens/home/hub/home_layer.h"
#include "ui/prompt/prompts.h"
#include "widgets/badges.h"
#include "widgets/gift_reward_layer.h"

namespace {

// The first tag marks the glow on an icon, the second the gift panel among the children of the
// icon's parent, so that each can be found again and removed.
constexpr int markTag = 100, giftPanelTag = 1000;
constexpr int firstPurchaseGift = 40017;
constexpr float slideSeconds = 0.2f;

}  // namespace

// The row records each icon's position as it is added, so this has to run once, before any slide
// has moved them; a second run would add the icons twice. The order of the names is the order of
// the places. Icons that are not named here, such as btn_energygift, stay where the layout put
// them.
void RewardIcons::start() {
  for (const char* icon :
       {"btn_heros", "btn_getreward", "btn_firstcharge", "btn_getdia", "btn_exgold", "btn_helper", "btn_activity"}) {
    row_.addFunctionsNode(screen_.node(icon));
  }
  for (const char* icon : {"btn_heros", "btn_exgold", "btn_helper"}) show(icon, client().session.chargeEnabled);
  // Hidden until event_refreshBuff finds an activity to show.
  show("btn_activity", false);
  // These three glow whenever they are visible; no refresh changes their mark.
  for (const char* icon : {"btn_firstcharge", "btn_getdia", "btn_activity"}) mark(icon, true);

  screen_.onTap(screen_.node("btn_getreward"), [this] { enterGetReward(); });
  screen_.onTap(screen_.node("btn_getdia"), enterGetDia);
  screen_.onTap(screen_.node("btn_energygift"), enterEnergyGift);
  screen_.onTap(screen_.node("btn_activity"), [] { clickActivity(); });
  screen_.onTap(screen_.node("btn_freedia"), [] { Middle::playVungleAd(1); });
  event_refreshHomeInfo();
}

void RewardIcons::event_refreshHomeInfo() {
  const PlayerState& player = client().player;
  const int exchangesLeft = Utility::getCurLeftExGoldTimes();
  Utility::createAlertNum(screen_.node("btn_exgold"), exchangesLeft, badgePlace);
  mark("btn_exgold", exchangesLeft > 0);
  show("btn_getdia", player.loginInfo.diamondGiftReady);
  mark("btn_loginreward", player.loginInfo.onlineRewardReady);
  // The same wait that enterEnergyGift tests, so the glow comes on when a tap is no longer turned
  // away for it.
  mark("btn_energygift", player.systemInfo.giveHp.left() == 0);
  // This and refreshGifts may show or hide icons of the row, so the slide has to follow them, or
  // the places would be dealt out by the old visibility.
  refreshFirstCharge();
  refreshGifts();
  refreshRewardIcons();
}

void RewardIcons::event_refreshBuff() {
  event_refreshAchieveFlag();
  show("btn_activity", client().systemBuff.act && client().session.chargeEnabled);
  refreshFirstCharge();
  show("btn_freedia", false);
  refreshRewardIcons();
}

void RewardIcons::event_refreshAchieveFlag() { mark("btn_achieve", client().systemBuff.recdust); }

void RewardIcons::refreshFirstCharge() {
  // The purchase has been made once its gift waits, but the icon stays until that is collected.
  const bool giftWaits = static_cast<bool>(client().shop.getGiftListById(firstPurchaseGift));
  if (giftWaits) markFirstPurchaseMade();
  // A waiting gift keeps the icon up even when the fcharge flag is off, but g_isNoCharge hides it
  // in either case.
  show("btn_firstcharge", !g_isNoCharge && (giftWaits || client().systemBuff.fcharge));
}

// With three gifts the icon shows, glows and carries a 3. With none it hides, and an open gift
// panel is taken away with it, since there is nothing left to list.
void RewardIcons::refreshGifts() {
  Node* icon = screen_.node("btn_getreward");
  const auto gifts = static_cast<int>(client().shop.giftLists.size());
  Utility::createAlertNum(icon, gifts, badgePlace);
  setGlow(icon, markTag, gifts > 0);
  icon->setVisible(gifts > 0);
  if (gifts == 0) icon->parent()->removeChildByTag(giftPanelTag);
}

// If the second of three icons is hidden, the first keeps its place and the third slides to the
// second place.
void RewardIcons::refreshRewardIcons() {
  for (const auto& [icon, place] : row_.seats()) {
    constexpr int slideTag = 1;
    // A slide may still be running from the last refresh. Two moves at once would pull the icon to
    // different places.
    icon->stopAction(slideTag);
    icon->runAction(act::moveTo(slideSeconds, place), slideTag);
  }
}

void RewardIcons::mark(std::string_view icon, bool waiting) { setGlow(screen_.node(icon), markTag, waiting); }

void RewardIcons::show(std::string_view icon, bool shown) { screen_.setVisible(screen_.node(icon), shown); }

void RewardIcons::enterGetReward() {
  Node* icon = screen_.node("btn_getreward");
  if (client().shop.giftLists.empty()) return;
  // Takes away a panel from an earlier tap, so that repeated taps do not stack panels.
  icon->parent()->removeChildByTag(giftPanelTag);
  // The new panel may be null, so it is placed only if there is one. It shares the icon's parent,
  // hence the icon's position serves as its origin.
  if (Node* panel = icon->parent()->addChild(createScreen<GiftRewardLayer>(), 0, giftPanelTag)) {
    panel->setPosition(icon->position() + Point{0, -50});
  }
}

void RewardIcons::enterGetDia() {
  if (!client().player.loginInfo.diamondGiftReady) return;
  // The tap only asks. The request is sent from the prompt's callback.
  Utility::showNotifyCallFun(word("warningWord.plist", "get_dia_in3day", g_sys_iDiaInFirst3Login),
                             NotificationType::Warning, Callback::unowned(PlayerRequests::sendSystemLoginReward));
}

// The wait is tested before the energy, so a player who fails both reads about the wait. Energy
// exactly at the maximum is refused as well.
void RewardIcons::enterEnergyGift() {
  if (client().player.systemInfo.giveHp.left() > 0) return Utility::showWarningWithKey("loginEng_cd");
  if (Utility::getCurEnergy() >= g_sys_iEneryMax) return Utility::showWarningWithKey("get_loginEng_full");
  PlayerRequests::sendSystemGiveHp();
}
