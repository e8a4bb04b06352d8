/*
 * Builds the home screen in stages, greets the player and then turns taps, finger moves and game
 * events into calls on the globe, the status bar and the feature gates. `init` loads the layout
 * and queues the status bar, the bindings and `start`, which ends by queuing `greet`; each stage
 * relies on what the earlier ones made. Buildings, buttons and some events all meet in `enter`.
 * One finger at a time turns the globe: `finger_` holds its id from the touch's beginning to its
 * end or cancelling, and the other touch handlers ignore any other id.
 */
#include "screens/home/hub/home_layer.h"

#include "app/global_event.h"
#include "client/activity/activity.h"
#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/features/feature_table.h"
#include "client/mail/mail.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_flow.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/connection_hold.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/sounds.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "platform/engine/action/actions.h"
#include "screens/home/hub/debug_aids.h"
#include "screens/home/hub/effects.h"
#include "screens/home/hub/home_ui_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"
#include "widgets/rewards.h"

namespace {

// `skipTeach` uses it both for the local chapter and for the message to the server, so that the
// two agree.
constexpr int tutorialFinished = 5;
constexpr int g_sys_iPromptRegisterLv = 30;
constexpr int registerReminder = 1;
constexpr float pauseBeforeSkipOffer = 0.6f;

/// The main task's target types that are fights on the world map.
constexpr int stageTarget = 1, chapterTarget = 2;

// Old actions are stopped first, because a touch shorter than the 0.2 seconds asks for the
// opposite fade while the first still runs, and the two would pull at the same opacity.
void showFunctionName(Node* name, bool shown) {
  constexpr float fadeSeconds = 0.2f;
  if (!name) return;
  name->stopAllActions();
  name->runAction(act::fadeTo(fadeSeconds, shown ? 255 : 0));
}

}  // namespace

Owned<Scene> HomeLayer::scene() { return Utility::createScene(createScreen<HomeLayer>()); }

// `greet` registers the screen near the end of the staged build, so the earlier stages must not
// count on finding it here. The cast also gives null for a registered layer of another type.
HomeLayer* HomeLayer::current() { return dynamic_cast<HomeLayer*>(GlobalEvent::sharedGlobalEvent().getHomeLayer()); }

bool HomeLayer::init() {
  connectionHold::release();
  Utility::playSoundBg("home.mp3", 0.5f, true);
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Home))) return false;
  // Only now is the layout there for the globe to find its nodes in. The unlock run takes the
  // globe, so the globe comes first. After a failed layout neither exists and no later stage is
  // queued.
  globe_.emplace(*this);
  unlockRun_.emplace(*this, *globe_);
  scenery_.fitSky();
  // Each of these takes a few milliseconds: they come in the next frames, before home is shown.
  staged::buildLater(*this, [this] { statusBar_ = HomeUILayer::layerWithHomeLayer(*this); });
  // A status bar that could not be made is null here, and home is still bound and started without
  // it.
  staged::buildLater(*this, [this] {
    if (statusBar_) statusBar_->addStripAndIcons();
    bindAndListen();
  });
  staged::buildLater(*this, [this] { start(); });
  return true;
}

void HomeLayer::bindAndListen() {
  addDebugAids(*this);
  bindBuildings();
  PlayerRequests::sendSystemGetBuff();
  subscribeToEvents();
}

// The buildings' animations come a share a frame, the rest of the scenery's in the frame after the last; what greets
// the player comes in the next, before home is shown.
void HomeLayer::start() {
  // On false the whole method is queued again with a fresh deadline. Nothing below runs until a
  // call returns true, so the clouds are set moving and the player is greeted once.
  if (!scenery_.animateBuildings(PreloadList::stepDeadline())) return staged::buildLater(*this, [this] { start(); });
  scenery_.createAni();
  globe_->cloudMove();
  staged::buildLater(*this, [this] { greet(); });
}

void HomeLayer::greet() {
  Utility::showLevelUp(this);
  refreshFuctionBuild();
  SessionControl::enterSceneState(SceneState::Home);

  event_unLockFuction();
  showEntryPopup();
  if (statusBar_) statusBar_->dealMaintaskModel();
  // From here on `current` finds this screen, and the tutorial that starts next can rely on that.
  GlobalEvent::sharedGlobalEvent().setHomeLayer(this);
  startTutorial();
}

void HomeLayer::bindBuildings() {
  setVisible(node("layer_tour_server"), false);
  // Not every feature has a building, and the home layout of a release that came before a feature lacks its one.
  for (const FeatureInfo& info : featureTable()) {
    onTap(
        find(info.building.node), [this, feature = info.feature] { enter(feature); }, info.building.sound);
  }
  onTap(node("btn_tourserver"), &HomeLayer::clickTourServer);
  // A drag that begins on a building turns the globe, and must not enter the building when the
  // finger lifts.
  setMoveCancelsTap(true);
}

void HomeLayer::subscribeToEvents() {
  const SubscriptionOptions ofHomeScene{.classType = "HomeScene"};
  listen(event::levelUp, &HomeLayer::event_levelUp);
  listen(event::checkTeach, &HomeLayer::enterTeach);
  listen(event::refreshBuff, &HomeLayer::event_refreshBuff);
  listen(event::popNotice, [this] { enter(Feature::Notice); });
  listen(event::refreshActivityList, &HomeLayer::enterActivity, ofHomeScene);
  listen(event::enterFromHome, &HomeLayer::enter, ofHomeScene);
  listen(
      event::showRoleInfo, [] { GlobalEvent::showRoleInfoLayer(nullptr); }, ofHomeScene);

  const auto event_enterTower = [this] {
    if (towerRequested_) openScene(SceneId::TrialTower);
  };
  listen(event::enterTower, event_enterTower, ofHomeScene);
  // Closing a screen that may have raised the level shows what that opened.
  const auto event_maintask_view_close = [this] {
    event_unLockFuction();
    refreshFuctionBuild();
  };
  listen(event::mainTaskViewClose, event_maintask_view_close, ofHomeScene);
  listen(event::checkUnlockFunction, event_maintask_view_close, ofHomeScene);
}

// Buildings

void HomeLayer::refreshFuctionBuild() {
  // Buildings may be missing, as in `bindBuildings`.
  for (const FeatureInfo& info : featureTable()) setVisible(find(info.building.node), info.showsBuilding());
  refreshFunctionName(false);
}

// While a finger turns the globe every name shows; otherwise only those that their feature keeps
// on.
void HomeLayer::refreshFunctionName(bool touching) {
  // Names may be missing with their buildings, as in `bindBuildings`.
  for (const FeatureInfo& info : featureTable()) {
    showFunctionName(find(info.building.name), touching || info.showsName());
  }
}

void HomeLayer::event_refreshBuff() {
  // Redrawing the decorations is a frame's share, beside which one of home's parts would be too much.
  staged::holdOver();
  decorations_.refresh();
  refreshFuctionBuild();
}

// Entries

void HomeLayer::enter(Feature feature) {
  // For the tower, a true result only notes the request: the listener for `event::enterTower`
  // opens the scene when that event comes. A false result leaves the flag as it was.
  if (enterFeature(feature, this) && feature == Feature::Tower) towerRequested_ = true;
}

void HomeLayer::clickTourServer() {
  constexpr float ignitionSeconds = 0.7f, climbSeconds = 1, climbHeight = 300;
  Middle::setFlurryEvent("click_tour_server");
  if (!client().systemBuff.servertour) return enter(Feature::TourServer);
  Node* rocket = node("btn_tourserver");

  setTouchEnabled(false);
  setVisible(node("lab_tour_server"), false);
  rocket->removeAllChildren();
  addEffect(*rocket, "home-kffc-4.act")->playAni(PlayMode::Once);
  const auto arrive = [this] {
    setTouchEnabled(true);
    enter(Feature::TourServer);
  };
  rocket->runAction(
      act::sequence(act::delay(ignitionSeconds), act::moveBy(climbSeconds, {0, climbHeight}), act::call(arrive)));
  // The same delay as the rocket's, so that this effect begins as the climb does.
  addEffect(*node("layer_tour_server"), "home-kffc-yan.act")->playAniDelay(ignitionSeconds, PlayMode::Once, true);
}

void HomeLayer::enterActivity() {
  if (client().activity.activities.empty()) return Utility::showWarningWithKey("no_activity");
  openPopupOver(*this, LayerId::Activity, PopupOpenStyle::Plain, FirstActivity{client().activity.iDefaultType});
}

void HomeLayer::enterBroadcast() {
  // The host's number is the strip's tag, which keeps repeated calls from adding a second strip.
  if (!childByTag(static_cast<int>(ChatHost::Home))) addChatStrip(*this, ChatHost::Home);
}

void HomeLayer::handleFunctions() {
  if (statusBar_) statusBar_->handleFunctions();
}

void HomeLayer::event_levelUp() {
  const MainTaskInfo& task = client().mainTask;
  if (task.panelOpen) return;
  // A pending jump keeps the notice back in either case. For target types 1 and 2 the mark is
  // cleared, so a later level-up can be announced; for others it stays set.
  if (task.jumpPending) {
    if (task.tartype == stageTarget || task.tartype == chapterTarget) setTaskJumpPending(false);
    return;
  }
  // On a home screen that another has covered, the notice would take every touch without being seen.
  Utility::showLevelUp(visible() ? this : nullptr);
}

// The tutorial, and what else greets the player

void HomeLayer::startTutorial() {
  // With no tutorial due, the helper waits for an empty unlock queue, so that it doesn't compete
  // with the announcements. A player at status 0 where a finished tutorial is on record is offered
  // to skip it; anyone else goes straight in.
  if (!Utility::isCheckTeach()) {
    DataBase::saveCompleteTeach();
    if (client().player.unlockQueue.empty()) Utility::checkTeachHelper(*this);
  } else if (client().tutorial.teachStatus == 0 && DataBase::readCompleteTeach()) {
    after("runTeach", pauseBeforeSkipOffer, [this] { runTeach(); });
  } else {
    enterTeach();
  }
}

void HomeLayer::runTeach() {
  // The status may have changed during the pause before this call. In the prompt, confirming plays
  // the tutorial and closing skips it, whatever the word's key suggests.
  if (client().tutorial.teachStatus != 0) return;
  showNotification({.message = word("confirmWord.plist", "skip_teach"),
                    .type = NotificationType::Confirm,
                    .onConfirm = {*this, &HomeLayer::enterTeach},
                    .onClose = {*this, &HomeLayer::skipTeach}},
                   dynamic_cast<Scene*>(parent()));
}

void HomeLayer::enterTeach() { Utility::checkTeach(*this); }

void HomeLayer::skipTeach() {
  setTeachChapter(tutorialFinished);
  PlayerRequests::sendSystemTeach(tutorialFinished);
  DataBase::saveCompleteTeach();
  Utility::showTeachRewards();
  GlobalEvent::showRegisterWarning(this, registerReminder);
}

// Shows one prompt at most, the first that applies. The order matters for the second test: it
// takes its mark, so it must not run when the rename prompt wins, or the reminder would be lost.
void HomeLayer::showEntryPopup() {
  const bool inTutorial = Utility::isCheckTeach();
  if (client().player.loginInfo.needRename && !inTutorial) {
    Utility::showChangeRoleName(this);
  } else if (takePromptRegisterAfterTeach()) {
    GlobalEvent::showRegisterWarning(this, registerReminder);
  } else if (client().mail.isNewNotice && !inTutorial && !DataBase::readTeachHelper(client().session.iCurUid)) {
    newNoticesShown();
    enter(Feature::Notice);
  } else if (client().session.isPromptRegister && Utility::getCurLevel() >= g_sys_iPromptRegisterLv) {
    registerPromptShown();
    GlobalEvent::showRegisterWarning(this, registerReminder);
  }
}

// Touches

TouchReach HomeLayer::reachOf(const Touch& touch) const {
  // Claiming such a touch keeps it from what lies below, and `onTouchBegan` then drops it by the
  // same test. The two conditions have to stay alike.
  if (isUnlocking() || (finger_ && finger_ != touch.id)) return {.claims = true};
  return UILayer::reachOf(touch);
}

void HomeLayer::onTouchBegan(const Touch& touch) {
  if (isUnlocking() || (finger_ && finger_ != touch.id)) return;
  const bool claimed = UILayer::reachOf(touch).claims;
  UILayer::onTouchBegan(touch);
  if (!claimed) return;
  finger_ = touch.id;
  flung_ = false;
  refreshFunctionName(true);
  globe_->hold();
}

void HomeLayer::onTouchMoved(const Touch& touch) {
  if (finger_ != touch.id) return;
  UILayer::onTouchMoved(touch);
  // The first real move lets go of the pressed button, once per touch. Smaller moves turn the
  // globe as well, but without `flung_` it won't coast.
  if (touchMoved() && !flung_) {
    flung_ = true;
    unSelectdTouchcreate();
  }
  globe_->dragBy(touch.locationInView() - touch.previousLocationInView());
}

void HomeLayer::onTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  if (flung_) globe_->coast();
  refreshFunctionName(false);
  // Comes last because a tap delivered here may open another screen; by then the finger is free
  // and the names are fading.
  UILayer::onTouchEnded(touch);
}

// Frees the finger as a lift does, but never sets the globe coasting, however far it was dragged.
void HomeLayer::onTouchCancelled(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  refreshFunctionName(false);
  UILayer::onTouchCancelled(touch);
}
