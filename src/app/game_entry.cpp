// From the start screen into the game: the part of `GlobalEvent` that signs the player in.

#include "app/global_event.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/session/session.h"
#include "client/session/session_requests.h"
#include "client/tutorial/tutorial_flow.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/user_system_callback.h"
#include "core/config/catalogue.h"
#include "core/config/config_store.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/store/accounts.h"
#include "net/connection_events.h"
#include "net/sfs_controller.h"
#include "platform/engine/base/notification_center.h"
#include "ui/prompt/prompts.h"
#include "ui/prompt/wait_layer.h"
#include "ui/router/router.h"

namespace {

void warnOfAccountZone() { Utility::showWarningWithKey("login_master_fail"); }

void initAccountInfo() {
  model().session.accountInfo = DataBase::readAccout();
  DataBase::readAccoutType();
}

// The account type that initAccountInfo read picks the request: own accounts take the first, every
// other type the second. A failed connection returns before the wait layer goes up, so the warning
// is not accompanied by a wait for a role list that was never asked for.
void event_login(bool connected) {
  if (!connected) return warnOfAccountZone();
  Utility::addWaitLayer(waitFor::roleList);
  DataBase::accoutType() == accountType::own ? SessionRequests::sendLoginMasterServer()
                                             : SessionRequests::sendLoginMasterServer91();
}

void connectMasterResult(bool connected) { connected ? SessionRequests::sendGetServerList() : warnOfAccountZone(); }

/// The first role list of a run leads straight back to the role that was played last.
void facebookLoginSuccess() {
  // A reference, so the assignment below writes the session's flag itself. It stays false when
  // enterLastRole answers false for a server under maintenance, and the next role list tries
  // again; once it is true, later lists do nothing here.
  bool& entered = model().session.isAutoLogined;
  if (!entered) entered = GlobalEvent::enterLastRole();
}

void event_showItemInfo(const ItemRef& item) {
  Utility::createItemInfoLayer(nullptr, item, {.compare = true, .equipmentSet = Utility::getCurSet()});
}

// NotOpen and Maintenance refuse everybody, while Closed refuses only new roles: with Closed,
// `isRegister` false gives true and `isRegister` true gives false.
bool admits(const ServerInfo& server, bool isRegister) {
  if (server.status == ServerStatus::NotOpen || server.status == ServerStatus::Maintenance) return false;
  return !isRegister || server.status != ServerStatus::Closed;
}

void connectToGameServerById(int serverId, bool isRegister) {
  Utility::addWaitLayer(waitFor::connection);
  NetPort::restartSmartFox();
  const auto server = model().session.getServerById(serverId);
  if (!server) {
    // No connection is attempted for an unknown id, so the wait put up above has to be taken down
    // by hand.
    Utility::removeWaitLayer(waitFor::connection);
    model().logout();
    Utility::showWarning(word("warningWord.plist", "login_err_notexist", serverId));
  } else if (admits(*server, isRegister)) {
    // The status and the watch are both in place before connect starts, so whatever the attempt
    // brings about finds them set.
    model().setNetStatus(isRegister ? NetStatus::ConnectingToRegister : NetStatus::ConnectingToGame);
    NetPort::watchEntry();
    NetPort::getSmartFox()->connect(server->address, server->port);
  }
}

}  // namespace

void GlobalEvent::initSDK() {
  Middle::initRavo();
  initGame();
}

void GlobalEvent::initGame() {
  GlobalEvent& self = sharedGlobalEvent();
  // Raising this flag also switches FixedUpdate from the start screen to its normal work. exchange
  // answers the old value, false on the first call and true from then on, so a repeated initGame
  // does not subscribe the handlers twice.
  if (!std::exchange(self.g_sys_isInitGame, true)) self.initGlobalEvent();
  DataBase::readAllConfig();
  DataBase::readCoatPetId();
  DataBase::readPrice();
  initAccountInfo();
  // Zero until enterLastRole stores a server. The remembered one is not lost by this, as it sits
  // in `accountInfo`, read just above.
  model().session.loginServerId = 0;
  model().session.sceneState = SceneState::Initialising;
  // Connecting comes last: the handlers are subscribed by now, and the account type that
  // event_login goes by has been read.
  model().connectToMasterServer(false);
}

void GlobalEvent::firstLogin() { Middle::initPurchase(); }

bool GlobalEvent::enterLastRole() {
  SessionState& session = model().session;
  const bool onMainMenu = session.loginScreenId == static_cast<int>(SceneId::MainMenu);
  const LastLogin& last = session.accountInfo;
  // Server 0 means that no role is remembered. The answer is true although no login starts, so
  // facebookLoginSuccess counts the automatic entry as done and does not repeat it with the next
  // list.
  if (last.serverId == 0) {
    if (!onMainMenu) enterMainMenu();
    return true;
  }

  session.roleLoginId = last.roleId;
  session.roleLoginPassword = last.rolePassword;
  session.loginServerId = last.serverId;
  const auto server = session.getServerById(last.serverId);
  // Only a server that is known to be under maintenance stops here, and only while
  // `g_isHandleHideServer` is set. An id that the session does not know passes and is left to the
  // connecting call.
  if (server && server->status == ServerStatus::Maintenance && g_isHandleHideServer) {
    // The warning leads to the menu, which asks for the role list again: there it would come back for ever.
    if (!onMainMenu) Utility::showWarningCallFunWithKey("login_err_maintain", Callback::unowned(enterMainMenu));
    return false;
  }
  model().connectToGameServerById(last.serverId, false);
  return true;
}

// Called once, under initGame's guard. loginGetRole is not among these events: loginMasterResult
// adds it after the first successful login, and until then a role list does not lead into the
// game.
void GlobalEvent::initGlobalEvent() {
  engine::notificationCenter().addObserver(*this, userNotice::signedIn,
                                           [](const std::any&) { model().loginFBSuccess(); });
  subscribe(*this, event::connectGetRole, event_login);
  subscribe(*this, event::connectMaster, connectMasterResult);
  subscribe(*this, event::loginMaster, &GlobalEvent::loginMasterResult);
  subscribe(*this, event::loginSucceed, &GlobalEvent::loginGameSuccess);
  subscribe(*this, event::showItemInfo, event_showItemInfo);
}

void GlobalEvent::loginMasterResult(bool success) {
  if (!success) return warnOfAccountZone();
  // A login may succeed several times in a run; the flag keeps the handler from being subscribed
  // again and run twice for one list. It is in place before the login screen opens.
  if (!std::exchange(waitsForRoleList_, true)) subscribe(*this, event::loginGetRole, facebookLoginSuccess);
  openScene(SceneId::MainLogin);
}

// Nothing is delayed here in spite of the name: the connection is begun within this call.
void GlobalEvent::delayPerformanceConnectToGameServerById(int serverId, bool isRegister) {
  connectToGameServerById(serverId, isRegister);
}

void GlobalEvent::loginGameSuccess() {
  // Only a login that succeeded gets this far, so after a failed attempt `loginRoleServerId` still
  // names the earlier server.
  model().session.loginRoleServerId = model().session.loginServerId;
  setTeachStep(0);
  // Calling an empty std::function throws, so the hook is tested for the case that it was not
  // filled in.
  if (hooks.clearBattleTimeline) hooks.clearBattleTimeline();
  openScene(SceneId::Home);
}
