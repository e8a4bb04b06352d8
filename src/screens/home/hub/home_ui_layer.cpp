/*
 * Shows the player's level, holdings and energy around the globe, and passes most button taps on
 * to `HomeLayer::enter`. `init` draws the player and binds the buttons; `addStripAndIcons` must
 * follow, as it starts the function bar and the reward icons and subscribes to the events that
 * refresh them. The refresh methods read the client's state afresh and keep no copy, so they can
 * run at any time and in any number. The main task's button starts hidden and waits for
 * `dealMaintaskModel`, which home calls when it greets the player.
 */
#include "screens/home/hub/home_ui_layer.h"

#include <fmt/format.h>

#include "client/atlas/progress.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/main_task/main_task_requests.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/constants/player_vars.h"
#include "core/game_time.h"
#include "core/launch_settings.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "screens/home/hub/buff_icons.h"
#include "screens/home/hub/glow.h"
#include "screens/home/hub/home_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/prompt/alert_btn_model.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/energy_layer.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr int chatStripZ = 10;
constexpr Color clockColor{255, 252, 0};

// Ties a button of the layout to the feature it enters. `bindButtons` looks the button up with
// `node`, not with the `find` that home uses for buildings that may be missing, so each name has
// to be in the layout.
struct Shortcut {
  std::string_view button;
  Feature feature;
  std::string_view sound = clickSound;
};

constexpr Shortcut shortcuts[] = {
    {"btn_head", Feature::Bag, "bag.wav"},
    {"btn_skill", Feature::Skill},
    {"btn_atlas", Feature::CurAtlas},
    {"btn_itemshop", Feature::ItemShop},
    {"btn_charge", Feature::Charge},
    {"btn_heros", Feature::RankList, "top_heros.wav"},
    {"btn_firstcharge", Feature::FirstCharge},
    {"btn_exgold", Feature::ExGold},
    {"btn_helper", Feature::Helper},
    {"btn_maintask", Feature::MainTask, "mission_open.wav"},
    {"btn_loginreward", Feature::LoginReward},
    {"btn_achieve", Feature::Achieve},
    {"btn_bag", Feature::Bag, "bag.wav"},
    {"btn_skill2", Feature::Skill},
    {"btn_friend", Feature::Friend, "friends.wav"},
    {"btn_email", Feature::Mail, "mail.wav"},
    {"btn_notice", Feature::Notice},
    {"btn_feedback", Feature::Feedback},
    {"btn_sys", Feature::Settings},
};

void enterStrategy() { Middle::openUrl(launchSettings().guideUrl); }

void enter91() {
  Middle::inviteFacebookRavo(Utility::getSelfId(), client().session.loginServerId, Utility::getCurName());
}

// Label and bar are fed the same pair, so they agree: 30 of 120 reads "30/120". The label isn't
// capped, and 130 of 120 would read "130/120".
void showAmount(UILayer& screen, std::string_view barName, std::string_view label, int amount, int whole) {
  screen.setText(screen.node(label), fmt::format("{}/{}", amount, whole));
  piece::fillBar(screen.node<Sprite>(barName), fillRatio(amount, whole));
}

void showHolding(Node* icon, int amount) {
  Utility::refreshNodeWithString(icon, std::to_string(amount), 0, engine::color::white, piece::textSize);
}

}  // namespace

// Home owns the bar as its child and the caller gets a plain pointer. The bar keeps a reference to
// home, so it must not outlive it.
HomeUILayer* HomeUILayer::layerWithHomeLayer(HomeLayer& home) {
  HomeUILayer* bar = home.addChild(createScreen<HomeUILayer>(home));
  if (bar) bar->setPosition({});
  return bar;
}

bool HomeUILayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::HomeUi))) return false;
  setSwallowTouches(false);
  addClock();
  Middle::setPlatFormButtonVisible(true);
  refreshRoleInfo();
  bindButtons();
  return true;
}

void HomeUILayer::addStripAndIcons() {
  // The strip has to exist before the function bar can make room from it. Subscribing follows both
  // starts, because the listeners call straight into the function bar and the reward icons.
  functionBar_.makeRoomFrom(addChatStrip(*this, ChatHost::Home, chatStripZ));
  functionBar_.start();
  rewardIcons_.start();
  subscribeToEvents();
  showMealWait();
}

void HomeUILayer::onCleanUp() { ChatRequests::sendSystemChatUnsub(); }

// While features are being announced the bar claims every touch and `onTouchBegan` drops it, so no
// button reacts. Both overrides are needed: claiming alone would still press buttons.
TouchReach HomeUILayer::reachOf(const Touch& touch) const {
  return home_.isUnlocking() ? TouchReach{.claims = true} : UILayer::reachOf(touch);
}

void HomeUILayer::onTouchBegan(const Touch& touch) {
  if (!home_.isUnlocking()) UILayer::onTouchBegan(touch);
}

void HomeUILayer::bindButtons() {
  for (const Shortcut& shortcut : shortcuts) {
    onTap(
        node(shortcut.button), [this, feature = shortcut.feature] { home_.enter(feature); }, shortcut.sound);
  }
  onTap(node("btn_buyeng"), &HomeUILayer::handleBuyEng);
  setTouchRectWithOffset(node("btn_buyeng"), 20);
  onTap(node("btn_strategy"), enterStrategy);
  onTap(node("btn_91"), enter91);
  // Replaces the layout's picture with that of the invitation which `enter91` sends.
  Utility::resetSpriteTexture(node<Sprite>("btn_91"), Utility::getImagePath("home_ui/fbInvitation.png"));

  // These switches are read once, as the bar is built; no listener here applies them again. The
  // invitation needs two of them, charging and inviting.
  const SessionState& session = client().session;
  setVisible(node("btn_buyeng"), session.chargeEnabled);
  setVisible(node("btn_strategy"), session.glEnabled);
  setVisible(node("btn_91"), session.chargeEnabled && session.inviteEnabled);
  setVisible(node("btn_91score"), false);
  // Hidden until `showMaintaskIcon` knows whether there is a task.
  setVisible(node("btn_maintask"), false);
  if (g_isNoCharge) setVisible(node("btn_charge"), false);
}

void HomeUILayer::subscribeToEvents() {
  const SubscriptionOptions ofHomeScene{.classType = "HomeScene"};
  listen(event::refreshRoleInfo, &HomeUILayer::refreshRoleInfo, ofHomeScene);
  listen(event::buyEnergyFromHome, &HomeUILayer::handleBuyEng, ofHomeScene);
  listen(event::newInfo, [this] { functionBar_.refreshNewInfo(); });
  listen(event::homeInfo, [this] { rewardIcons_.event_refreshHomeInfo(); });
  listen(event::loginReward, [this] { rewardIcons_.event_refreshHomeInfo(); });
  listen(
      event::refreshStarRecDust, [this] { rewardIcons_.event_refreshAchieveFlag(); }, ofHomeScene);
  listen(event::refreshBuff, [this] {
    refreshBuffIcons(*this);
    rewardIcons_.event_refreshBuff();
  });
  listen(event::mainTaskInit, &HomeUILayer::showMaintaskIcon, ofHomeScene);
  listen(event::mainTaskNext, &HomeUILayer::showMaintaskIcon, ofHomeScene);
  // Finishing a task changes only the count and the light, so the button and its badge are left as
  // they are.
  listen(event::mainTaskFinish, &HomeUILayer::showMaintaskFinishEff, ofHomeScene);
}

// Time

void HomeUILayer::addClock() {
  node("time_bg")->setVisible(true);
  auto* zone = node<Sprite>("time_zone");
  Utility::resetSpriteTexture(zone, Utility::getImagePath("home_ui/gmt+8.png"));
  // The zone's size is read after its picture is set, since the clock stands 6 to the right of
  // that picture's edge. The zeros only hold the place until the clock ticks.
  ticking::serverClock(*piece::put(*zone, piece::text("00:00:00", piece::textSize, clockColor), anchor::left,
                                   zone->size().at(anchor::right) + Point{6, 0}));
}

void HomeUILayer::showMealWait() {
  // The wait is handed over as a function, so that the countdown reads it from the client and not
  // from a copy made here. At 0 left the background goes too.
  ticking::countdown(
      *node<Label>("lab_eng_cd"), [] { return client().player.systemInfo.giveHp; },
      [this](int left) { setVisible(node("engcd_bg"), left != 0); });
}

// The player

void HomeUILayer::refreshRoleInfo() {
  refreshPortrait();
  refreshExperience();
  setText(node("lab_name"), Utility::getCurName());
  setVisible(node("flag_vip"), Utility::getIsVip() && client().session.chargeEnabled);
  setText(node("lab_vip"), Utility::getVipLevel());
  showHolding(node("icon_dia"), Utility::getCurDia());
  showHolding(node("icon_gold"), Utility::getCurGlod());
  eventRefreshEnergy();

  // Chapter and level count from 0 and are shown from 1: chapter 2, level 4 reads "3-5".
  const MapStage stage = furthestPlayableStage();
  setText(node("lab_atlas"), fmt::format("{}-{}", stage.chapter + 1, stage.level + 1));
}

// The old head is removed first, or each refresh would lay another on top. A look of 0 leaves the
// button bare, and so does a head that can't be added.
void HomeUILayer::refreshPortrait() {
  Node* button = node("btn_head");
  button->removeAllChildren();
  const int look = client().getMyIntVar(var::icon);
  if (look == 0) return;
  if (Node* head = Utility::addChildInCenterPos(button, Utility::createCoatHeadIconWithDesCoatId(look))) {
    head->setScale(0.8f);
  }
}

void HomeUILayer::refreshExperience() {
  // Steps are stored from index 0 for level 1, so level 10 reads index 9. Were the highest level
  // 100, it would read index 98, the same step as level 99, as there is none beyond.
  const int level = Utility::getCurLevel();
  setText(node("lab_level"), level);
  // At the highest level the last step stays on show.
  const int step = level >= g_sys_maxlv ? safeSubtract(g_sys_maxlv, 2) : safeSubtract(level, 1);
  showAmount(*this, "bar_exp", "lab_exp", client().getMyIntVar(var::exp), valueAt(g_role_vExp, step));
}

void HomeUILayer::eventRefreshEnergy() {
  showAmount(*this, "bar_eng", "lab_eng", Utility::getCurEnergy(), energyCeiling);
}

// With an allowance of 3, the player may buy at 0, 1 or 2 purchases, and at 3 is pointed to the
// VIP screen. The charge switch is tested here as well as on the button, because
// `event::buyEnergyFromHome` gets here without a tap.
void HomeUILayer::handleBuyEng() {
  const int bought = client().player.systemInfo.energyBought;
  if (bought < Utility::getVipTimes(VipAllowance::energyPurchases) && client().session.chargeEnabled) {
    return Utility::buyEnergy();
  }
  Utility::showConfirmCallFun(word("warningWord.plist", "no_times"), {*this, [this] { home_.enter(Feature::Vip); }});
}

// The main task

void HomeUILayer::dealMaintaskModel() {
  // When the task must first be asked for, nothing is drawn yet: the button appears on
  // `event::mainTaskInit`. So the bar has to be subscribed before this is called.
  client().mainTask.needInit ? MainTaskRequests::sendMainTask(cmd::taskInit) : showMaintaskIcon();
}

void HomeUILayer::showMaintaskIcon() {
  constexpr int badgeTag = 30;
  Node* button = node("btn_maintask");
  // This runs again with every new task, so the badge is made once and then only shown or hidden.
  if (!taskBadge_) {
    taskBadge_ = AlertBtnModel::create(taskBadge, *button, ActSuperType::Badge);
    taskBadge_->setTag(badgeTag);
  }
  button->setVisible(client().mainTask.hasTask);
  taskBadge_->setVisible(client().mainTask.hasTask);
  showMaintaskFinishEff();
}

void HomeUILayer::showMaintaskFinishEff() {
  // These and the badge's 30 must all differ, because `setGlow` removes the light by its tag and
  // would take another child that shared it.
  constexpr int countTag = 100, glowTag = 101;
  Node* button = node("btn_maintask");
  const bool finished = client().mainTask.fin;
  // Called with 0 as well, so that the 1 of a finished task doesn't stay on when the next task
  // begins.
  Utility::createAlertNum(button, finished ? 1 : 0, badgePlace, countTag);
  setGlow(button, glowTag, finished);
}
