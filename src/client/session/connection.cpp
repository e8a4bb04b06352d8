/*
 * Controls the connection to the game server and keeps the account record in step with its copy on
 * disk. Functions that need the client fetch it from NetPort::getSmartFox at each call and allow
 * for there being none. Connecting is handed on to GlobalEvent or GameConfigUrl, while account
 * data passes through saveAccountInfo and clearAccountInfo, which change model().session and the
 * stored files together.
 */
#include "client/session/connection.h"

#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/files.h"
#include "core/store/accounts.h"
#include "net/sfs_controller.h"
#include "net/web/game_config_url.h"
#include "platform/engine/base/log.h"
#include "platform/sfs/client.h"

bool ConnectionStatus::isServerConnected() {
  const sfs::Client* connection = NetPort::getSmartFox();
  return connection && connection->isConnected();
}

std::string ConnectionStatus::getServerAddress() {
  const sfs::Client* connection = NetPort::getSmartFox();
  return connection ? fmt::format("{}:{}", connection->currentIp(), connection->currentPort()) : "";
}

void Connection::setReconnectSecond(int seconds) {
  if (sfs::Client* connection = NetPort::getSmartFox()) connection->setReconnectionSeconds(seconds);
}

void Connection::disconnectServer() {
  // Has to come before the disconnection, so that the closed connection is not tried again.
  // Nothing here restores the earlier value.
  setReconnectSecond(0);
  // The test also proves that there is a client, which is what allows the pointer to be used
  // unchecked.
  if (isServerConnected()) NetPort::getSmartFox()->disconnect();
}

void Connection::setNetStatus(NetStatus status) { model().session.netStatus = status; }

void Connection::connectToGameServerById(int serverId, bool isRegister) {
  GlobalEvent::delayPerformanceConnectToGameServerById(serverId, isRegister);
}

void Connection::connectToMasterServer(bool wantsRoles) {
  engine::logLine("connectToMasterServer url {:d}", wantsRoles);
  // The role list is asked for when wantsRoles is true, the server list otherwise.
  GameConfigUrl::getInstance().sendUrlCMD(wantsRoles ? UrlCommand::RoleList : UrlCommand::ServerList);
}

std::string ConnectionStatus::getDeviceId() { return Middle::getDeviceId(); }
std::string ConnectionStatus::getMacAddress() { return Middle::getMacAddress(); }

void Connection::saveAccountInfo(std::string account, std::string password) {
  AccountInfo& info = model().session.accountInfo;
  // The old account must be cleared before the new one is stored, since clearing empties the whole
  // record and removes its files. The same account with a new password skips this and keeps its
  // last role.
  if (account != info.account) clearAccountInfo();
  info.account = std::move(account);
  info.accountPassword = std::move(password);
  DataBase::saveAccout(info.account, info.accountPassword);
}

// Takes its own copy of the name, so a caller may read it from the record, clear that, and then
// pass it here. Nothing is written to disk.
void Connection::keepAccountName(std::string account) { model().session.accountInfo.account = std::move(account); }

void Connection::clearAccountInfo() {
  SessionState& session = model().session;
  // A sign-in through the publisher or the social network leaves nothing to type in again.
  if (DataBase::accoutType() != accountType::outside) {
    // The backup reads the record, so it must precede the reset below.
    DataBase::saveAccoutBak(session.accountInfo.account, session.accountInfo.accountPassword);
  }
  session.accountInfo = {};
  Utility::removeFile("info");
  Utility::removeFile("info_bak");
  // The role's login belongs to the account and must not outlive it.
  session.roleLoginId.clear();
  session.roleLoginPassword.clear();
}

void Connection::loginFBSuccess() {
  engine::logLine("ClientDelegate loginFBSuccess CALL ");
  engine::logLine("user id {}", Middle::getUserIdFB());
  // The network's user id serves as the account and its user name fills the password field.
  saveAccountInfo(Middle::getUserIdFB(), Middle::getUserNameFB());
  // Only a mark is left here; the event itself is fired on the next tick, after the account has
  // been stored.
  model().session.facebookLoginPending = true;
}
