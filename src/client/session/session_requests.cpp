#include "client/session/session_requests.h"

#include "client/request.h"
#include "client/session/connection.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "platform/engine/base/log.h"

void SessionRequests::sendUserLogin() { NetPort::sendMessage({}, RequestKind::Login, loginTo::game); }
void SessionRequests::sendLoginOut() { NetPort::sendMessage({}, RequestKind::Logout); }

void SessionRequests::sendHandshakeRequest() {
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
