#include "client/session/connection.h"

#include <utility>

#include "client/client.h"
#include "client/session/login_service.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/event_bus.h"
#include "core/files.h"
#include "core/store/accounts.h"
#include "net/sfs_controller.h"
#include "platform/engine/base/log.h"
#include "platform/sfs/client.h"

bool Connection::isServerConnected() {
  const sfs::Client* connection = NetPort::getSmartFox();
  return connection && connection->isConnected();
}

std::string Connection::getServerAddress() {
  const sfs::Client* connection = NetPort::getSmartFox();
  return connection ? fmt::format("{}:{}", connection->currentIp(), connection->currentPort()) : "";
}

void Connection::setReconnectSecond(int seconds) {
  if (sfs::Client* connection = NetPort::getSmartFox()) connection->setReconnectionSeconds(seconds);
}

void Connection::disconnectServer() {
  setReconnectSecond(0);
  if (isServerConnected()) NetPort::getSmartFox()->disconnect();
}

void Connection::setNetStatus(NetStatus status) { client().session.netStatus = status; }

void Connection::connectToMasterServer(bool wantsRoles) {
  engine::logLine("connectToMasterServer url {:d}", wantsRoles);
  fire(event::callLoginService, LoginServiceCall{wantsRoles ? UrlCommand::RoleList : UrlCommand::ServerList});
}

void Connection::sendAccountRegister(std::string account, std::string password, std::string email) {
  fire(event::callLoginService,
       LoginServiceCall{UrlCommand::Register, std::move(account), std::move(password), std::move(email)});
}

std::string Connection::getDeviceId() { return Middle::getDeviceId(); }
std::string Connection::getMacAddress() { return Middle::getMacAddress(); }

void Connection::saveAccountInfo(std::string account, std::string password) {
  AccountInfo& info = client().session.accountInfo;
  if (account != info.account) clearAccountInfo();
  info.account = std::move(account);
  info.accountPassword = std::move(password);
  DataBase::saveAccout(info.account, info.accountPassword);
}

void Connection::clearAccountInfo() {
  // A sign-in through the publisher or the social network leaves nothing to type in again.
  constexpr int outsideAccountType = 1;

  SessionState& session = client().session;
  if (g_sys_iAccoutType != outsideAccountType) {
    DataBase::saveAccoutBak(session.accountInfo.account, session.accountInfo.accountPassword);
  }
  session.accountInfo = {};
  Utility::removeFile("info");
  Utility::removeFile("info_bak");
  session.roleLoginId.clear();
  session.roleLoginPassword.clear();
}

void Connection::loginFBSuccess() {
  engine::logLine("ClientDelegate loginFBSuccess CALL ");
  engine::logLine("user id {}", Middle::getUserIdFB());
  saveAccountInfo(Middle::getUserIdFB(), Middle::getUserNameFB());
  client().session.facebookLoginPending = true;
}
