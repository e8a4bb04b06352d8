#include "client/session/session_control.h"

#include <algorithm>

#include "client/client.h"
#include "client/session/session.h"
#include "client/session/session_values.h"
#include "client/tutorial/tutorial_values.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/store/accounts.h"
#include "net/send.h"
#include "net/sfs_controller.h"
#include "net/web/game_config_url.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"

namespace {

constexpr int resumeSeconds = 5;

Found<ServerInfo> chosenServer() { return client().session.getServerById(client().session.loginServerId); }

/// The warning for a server that nobody may enter just now; empty for any other.
std::string_view whyShut(const Found<ServerInfo>& server) {
  if (server && server->status == ServerStatus::NotOpen) return "reg_err_notopen";
  if (server && server->status == ServerStatus::Maintenance && g_isHandleHideServer) return "reg_err_maintain";
  return {};
}

}  // namespace

void SessionControl::logout() {
  client().setNetStatus(NetStatus::LoggedOut);
  if (client().isServerConnected()) client().disconnectServer();
  client().session.accountLoggedIn = false;
  if (client().session.loginScreenId != static_cast<int>(SceneId::MainLogin)) openScene(SceneId::MainLogin);
}

void SessionControl::changeRole() {
  const auto server = chosenServer();
  // The loading scene is showing, and nothing else would ever replace it.
  if (const std::string_view warning = whyShut(server); !warning.empty()) {
    return Utility::showWarningCallFunWithKey(warning, Callback::unowned([] { openScene(SceneId::MainMenu); }));
  }
  if (!client().isServerConnected()) return client().connectToGameServerById(client().session.loginServerId, false);
  if (!server) return openScene(SceneId::MainMenu);

  if (NetPort::getSmartFox()->currentIp() == server->address) {
    client().setNetStatus(NetStatus::LogoutThenGame);
    NetPort::sendMessage({}, RequestKind::Logout);
  } else {
    client().setNetStatus(NetStatus::ReconnectToGame);
    client().disconnectServer();
  }
}

void SessionControl::startRegister() {
  const auto server = chosenServer();
  const std::string_view warning = server && server->status == ServerStatus::Closed ? "reg_err_close" : whyShut(server);
  if (warning.empty()) return GameConfigUrl::getInstance().sendUrlCMD(UrlCommand::CreateRole);
  Utility::showWarningWithKey(warning);
  fire(event::createRoleFail);
}

void SessionControl::deleteRole(int serverId, int userId) {
  auto& roles = client().session.accountRoles;
  const auto found = std::ranges::find_if(
      roles, [&](const RoleInfo& role) { return role.serverId == serverId && role.userId == userId; });
  if (found != roles.end()) roles.erase(found);
}

void SessionControl::saveLastLogin() {
  const auto server = chosenServer();
  if (!server) return;
  const SessionState& session = client().session;
  DataBase::saveLastLogin({.serverId = session.loginServerId,
                           .roleId = session.roleLoginId,
                           .rolePassword = session.roleLoginPassword,
                           .zoneName = server->gameZone,
                           .zoneIp = server->address,
                           .zonePort = server->port,
                           .account = session.accountInfo.account,
                           .accountPassword = session.accountInfo.accountPassword});
}

void SessionControl::appResignActive() {
  if (client().session.sceneState != SceneState::Home) return;
  client().setNetStatus(NetStatus::Background);
  if (!client().isServerConnected()) return;
  client().setReconnectSecond(0);
  client().disconnectServer();
}

void SessionControl::appBecomeActive() {
  if (client().session.netStatus != NetStatus::Background) return;
  client().setReconnectSecond(resumeSeconds);
  g_iCurTeachIndex = 0;
  client().session.loginServerId = g_sys_iLoginRoleServerId;
  client().connectToGameServerById(g_sys_iLoginRoleServerId, false);
}
