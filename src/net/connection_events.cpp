/*
 * Decides what happens next when the connection opens, fails, drops or refuses a login, judging by
 * the NetStatus that says what the client was attempting. Code that hangs up or logs out on
 * purpose sets the status first, and the event that follows picks the next step from it.
 * Unexpected failures remove the waiting overlay and, on the way to the game, offer a box that
 * reconnects. A timer limits how long the entry may take.
 */
#include "net/connection_events.h"

#include <array>

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "core/words.h"
#include "net/send.h"
#include "net/sfs_controller.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "ui/prompt/prompts.h"
#include "ui/prompt/waiting_layer.h"

namespace NetPort {
namespace {

// Marks the retry box in its scene, so that showRetryBox can find one that is already there.
constexpr int retryBoxTag = 29385;

/// What the time limit of an entry belongs to.
struct EntryWatch : engine::Object {};

// Covers the attempt and the game itself, but not the statuses for the account, the role list or
// registration.
bool isForGame(NetStatus status) { return status == NetStatus::ConnectingToGame || status == NetStatus::InGame; }

bool mentions(std::string_view text, std::string_view words) { return text.find(words) != std::string_view::npos; }

void logInToGame() { sendMessage({}, RequestKind::Login, loginTo::game); }

void logInToRegister() { sendMessage({}, RequestKind::Login, loginTo::registration); }

// The key of the text in the warning words, used for the retry box and for the plain warning
// alike.
std::string_view wordKeyOf(Outage outage) { return outage == Outage::Lost ? "0" : "1"; }

/// No reply can come any more, and the overlay would keep every touch from the box that says so.
void giveUpWaiting() {
  const engine::Director& director = engine::director();
  // During a change of scene the overlay may sit on the scene being left or on the one to come, so
  // both are searched.
  for (const Scene* scene : {director.runningScene(), director.pendingScene()}) {
    if (WaitingLayer* overlay = WaitingLayer::of(scene)) overlay->removeFromParent();
  }
}

/// An account without a password came from a platform's sign-in, and the player has nothing to correct.
void checkRefusedAccount() {
  const AccountInfo& saved = model().session.accountInfo;
  if (!saved.account.empty() && saved.accountPassword.empty()) return GlobalEvent::enterMainMenu();
  Utility::showWarningCallFunWithKey("login_master_checkfail", Callback::unowned(GlobalEvent::enterMainMenu));
}

/// The client itself hung up, as one step of something longer.
void continueAfterDisconnect(NetStatus status) {
  const int serverId = model().session.loginServerId;
  // The status was chosen before hanging up. After a refused game login, for example, onLoginError
  // sets GameLoginRefused and disconnects, and the loss then leads to the main menu from here.
  // Statuses without a case need no further step.
  switch (status) {
    case NetStatus::ConnectingToMaster: return fire(event::loginMaster, true);
    case NetStatus::ReconnectToGame: return model().connectToGameServerById(serverId, false);
    case NetStatus::ReconnectToRegister: return model().connectToGameServerById(serverId, true);
    case NetStatus::AccountRefused: return checkRefusedAccount();
    case NetStatus::InGame: return dealRetryConnectToGameServer();
    case NetStatus::GameLoginRefused: return GlobalEvent::enterMainMenu();
    case NetStatus::ZoneRefused: restartSmartFox(); return GlobalEvent::initGame();
    default: return;
  }
}

/// The server has gone quiet halfway; whatever it says on this connection later is no longer listened to.
void giveUpEntry() {
  logLine("The game server has not let the player in");
  // The connection is restarted before the box appears, so that the player's retry starts from a
  // fresh one.
  restartSmartFox();
  giveUpWaiting();
  showRetryBox(Outage::Lost);
}

}  // namespace

void watchEntry() {
  // The service object and the name "entry" together identify the timer; stopWatchingEntry has to
  // use the same pair.
  engine::scheduler().after(engine::service<EntryWatch>(), "entry", WaitingLayer::timeOutSeconds,
                            [](float) { giveUpEntry(); });
}

void stopWatchingEntry() { engine::scheduler().unschedule(engine::service<EntryWatch>(), "entry"); }

void onConnection(NetStatus status) {
  switch (status) {
    case NetStatus::ConnectingToMaster: return fire(event::connectMaster, true);
    case NetStatus::ConnectingForRoles: return fire(event::connectGetRole, true);
    case NetStatus::ConnectingToRegister: return logInToRegister();
    case NetStatus::ConnectingToGame: return logInToGame();
    default: return;
  }
}

void onConnectionFailed(NetStatus status) {
  // The failure is handled here, so the timer must not report it a second time.
  stopWatchingEntry();
  giveUpWaiting();
  if (isForGame(status)) showRetryBox(Outage::Unreachable);
}

void onConnectionResume(NetStatus status) {
  if (isForGame(status)) logInToGame();
}

void onConnectionLost(NetStatus status, std::string_view reason) {
  stopWatchingEntry();
  // An empty reason or "manual" means that the client closed the connection itself, and the status
  // tells why.
  if (reason.empty() || reason == "manual") return continueAfterDisconnect(status);
  // refuseNewRole has already shown the reason, so a second message would be noise.
  if (status == NetStatus::CreateRoleRefused) return;

  giveUpWaiting();
  if (status == NetStatus::ConnectingToMaster) {
    logLine("dealRetryConnectToMasterServer");
    // The retry box would connect to a game server, which is no help while the account server is
    // being contacted, so a plain warning is shown.
    Utility::showWarningWithKey(wordKeyOf(Outage::Unreachable));
  } else {
    showRetryBox(Outage::Lost);
  }
}

void onLoginError(NetStatus status, std::string_view message) {
  stopWatchingEntry();
  if (status == NetStatus::ConnectingToGame || status == NetStatus::LogoutThenGame) {
    Utility::showWarning(word("warningWord.plist", "login_game_fail", message));
    // A message that names the zone but not a wrong password means that the zone was refused.
    // "Zone not found" gives ZoneRefused, while "Wrong password for Zone 3" gives
    // GameLoginRefused.
    const bool zoneIsGone = !mentions(message, "Wrong password") && mentions(message, "Zone");
    // Has to be set before the disconnect, since continueAfterDisconnect goes by it.
    model().setNetStatus(zoneIsGone ? NetStatus::ZoneRefused : NetStatus::GameLoginRefused);
    model().disconnectServer();
    return;
  }
  constexpr auto registrationErrors =
      std::to_array<std::string_view>({"serverfull", "sqlerror", "badword", "nameexisted"});
  // These words travel with the event so that its listener can tell them apart; other messages end
  // in a plain loginFail.
  if (Utility::contains(registrationErrors, message)) {
    fire(event::registerFail, std::string(message));
  } else {
    fire(event::loginFail);
  }
}

void onLogout(NetStatus status) {
  // The second half of a change of zone: onRegistrationLogin sets LogoutThenGame and asks for the
  // logout, and its answer starts the game login here.
  if (status == NetStatus::LogoutThenGame) logInToGame();
  if (status == NetStatus::LogoutThenRegister) logInToRegister();
}

void showRetryBox(Outage outage) {
  Scene* scene = engine::director().incomingScene();
  // Without a scene there is nothing to hold the box.
  if (!scene || scene->childByTag(retryBoxTag)) return;
  Node* box = showNotification({.message = word("warningWord.plist", wordKeyOf(outage)),
                                .type = NotificationType::Warning,
                                .onConfirm = Callback::unowned(dealRetryConnectToGameServer)},
                               scene);
  if (box) box->setTag(retryBoxTag);
}

// The false asks for the game login; registration passes true.
void dealRetryConnectToGameServer() { model().connectToGameServerById(model().session.loginServerId, false); }

}  // namespace NetPort
