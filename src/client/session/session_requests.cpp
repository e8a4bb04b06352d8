/*
 * Sends the login and account requests by four routes: request kinds through NetPort, commands
 * through send, logins to the account zone on the SmartFox connection, and registration through
 * GameConfigUrl. The account zone logins share one helper and differ in the user they name and the
 * parameters they add. They read what they need from the model, the settings or the platform
 * bridge, so those values must be in place before the call.
 */
#include "client/session/session_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/session/connection.h"
#include "client/session/session.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/middle.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/store/settings.h"
#include "core/text.h"
#include "net/login_replies.h"
#include "net/sfs_controller.h"
#include "net/web/game_config_url.h"
#include "platform/engine/base/log.h"
#include "platform/sfs/client.h"
#include "ui/prompt/wait_layer.h"

namespace {

// Goes with the logins by device id and by role login; sendLoginMasterServer91 sends the other
// platform value.
constexpr int ownAccountPlatform = 1;
constexpr int socialAccountPlatform = 91;
// Sent as the type, a parameter that the two master server logins leave out.
constexpr int serverListRequest = 1;

// Without a connection object nothing is sent, and the caller is not told.
void logInToAccountZone(std::string_view user, std::string_view password, const sfs::Object& params) {
  if (sfs::Client* connection = NetPort::getSmartFox()) connection->login(user, password, accountZone, params);
}

}  // namespace

// The target tells this login to the game from those to the account zone, which bypass
// sendMessage.
void SessionRequests::sendUserLogin() { NetPort::sendMessage({}, RequestKind::Login, loginTo::game); }
// Sends the same message as SessionControl::changeRole but leaves the net status as it is, so a
// caller that wants a certain follow-up must set it first.
void SessionRequests::sendLoginOut() { NetPort::sendMessage({}, RequestKind::Logout); }

void SessionRequests::sendHandshakeRequest() {
  // Tested before the log line, so a heartbeat timer leaves no entries while offline.
  if (!Connection::isServerConnected()) return;
  engine::logLine("SessionRequests::sendHandshakeRequest()");
  sendWithoutWaiting(cmd::heartbeat);
}

void SessionRequests::sendAccountLogin(std::string_view account, std::string_view password) {
  send(cmd::accLogin, {{key::account, account}, {key::pwd, password}});
}

void SessionRequests::sendAccountLogin91(std::string_view uin, std::string_view session, std::string_view name) {
  send(cmd::accLogin91, {{key::uin, uin}, {key::session, session}, {key::name, name}});
}

void SessionRequests::sendAccountEditPwd(std::string_view password, std::string_view newPassword) {
  send(cmd::accEditPwd, {{key::pwd, password}, {key::newPwd, newPassword}});
}

void SessionRequests::sendAccountChangeName(std::string_view name) { send(cmd::accChName, {{key::name, name}}); }
void SessionRequests::sendAccounGetMail() { send(cmd::accGetEmail); }

void SessionRequests::sendAccounBindMail(std::string_view address) { send(cmd::accEmail, {{key::email, address}}); }

void SessionRequests::sendAccountRole() {
  Middle::setFlurryEvent("account_get_rolelist");
  send(cmd::accRole);
}

// Takes the same route as role creation in SessionControl::startRegister, and not that of the
// account commands above.
void SessionRequests::sendAccountRegister(std::string_view account, std::string_view password, std::string_view email) {
  GameConfigUrl::getInstance().sendRegisterAccount(account, password, email);
}

void SessionRequests::sendGetServerList() {
  // The device id stands in for the user name and the password is empty, so the list can be
  // fetched before the player has any account.
  const std::string device = Middle::getDeviceId();
  engine::logLine("sendGetServerList sAccount = {}", device);
  logInToAccountZone(device, "",
                     {{key::type, serverListRequest},
                      {key::platform, ownAccountPlatform},
                      {key::ver, Middle::getVersionCode()},
                      {key::channel, Utility::toInt(Middle::getChannel())}});
}

void SessionRequests::sendLoginMasterServer() {
  // The wait layer goes up before the login is sent, so it is already there when a reply comes.
  Utility::addWaitLayer("");
  // Both values come from SessionControl::keepRoleLogin, which must have run first. The version
  // sent is the app store one, while sendLoginMasterServer91 sends curVersion.
  logInToAccountZone(model().session.roleLoginId, model().session.roleLoginPassword,
                     {{key::ver, DataBase::settings().appStoreVersion}, {key::platform, ownAccountPlatform}});
}

void SessionRequests::sendLoginMasterServer91() {
  Utility::addWaitLayer("");
  // The password stays empty because the access token, sent as the session, vouches for the user
  // instead.
  logInToAccountZone(Middle::getUserIdFB(), "",
                     {{key::ver, DataBase::settings().curVersion},
                      {key::platform, socialAccountPlatform},
                      {key::session, Middle::getAccessTokenFB()},
                      {key::name, Middle::getUserNameFB()}});
}
