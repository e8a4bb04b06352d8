/*
 * Moves the player between sign-in, role and background by writing a net status into the model and
 * then dropping, making or reusing the connection. The status is written before the disconnect or
 * the logout message, so that code which runs on either already finds it. Server checks start from
 * the login server id, which the sign-in screens set through chooseServer and which a return from
 * the background sets back to the server of the role being played.
 */
#include "client/session/session_control.h"

#include <algorithm>
#include <utility>

#include "client/arch/arch.h"
#include "client/client.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_flow.h"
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

// Looks the server up anew on each call, by the id chosen last. The result is empty when no listed
// server has that id, so callers test it before they read a field.
Found<ServerInfo> chosenServer() { return model().session.getServerById(model().session.loginServerId); }

/// The warning for a server that nobody may enter just now; empty for any other.
std::string_view whyShut(const Found<ServerInfo>& server) {
  // An unopened server is refused regardless of the flag, one under maintenance only while
  // g_isHandleHideServer is set. An unknown server gives no warning either, so an empty answer
  // does not prove that the server exists.
  if (server && server->status == ServerStatus::NotOpen) return "reg_err_notopen";
  if (server && server->status == ServerStatus::Maintenance && g_isHandleHideServer) return "reg_err_maintain";
  return {};
}

}  // namespace

void SessionControl::logout() {
  model().setNetStatus(NetStatus::LoggedOut);
  if (model().isServerConnected()) model().disconnectServer();
  model().session.accountLoggedIn = false;
  // The scene is not opened again when the sign-in screen is already the one on show.
  if (model().session.loginScreenId != static_cast<int>(SceneId::MainLogin)) openScene(SceneId::MainLogin);
}

void SessionControl::changeRole() {
  const auto server = chosenServer();
  // The loading scene is showing, and nothing else would ever replace it.
  if (const std::string_view warning = whyShut(server); !warning.empty()) {
    return Utility::showWarningCallFunWithKey(warning, Callback::unowned([] { openScene(SceneId::MainMenu); }));
  }
  // With no connection there is no role to log out and no address to compare, so the connection is
  // made at once.
  if (!model().isServerConnected()) return model().connectToGameServerById(model().session.loginServerId, false);
  if (!server) return openScene(SceneId::MainMenu);

  // Only the address is compared, not the port or the zone. On a match the connection stays up and
  // just a logout is sent; otherwise it is dropped, and the status written before tells that a
  // game server is to be connected again.
  if (NetPort::getSmartFox()->currentIp() == server->address) {
    model().setNetStatus(NetStatus::LogoutThenGame);
    NetPort::sendMessage({}, RequestKind::Logout);
  } else {
    model().setNetStatus(NetStatus::ReconnectToGame);
    model().disconnectServer();
  }
}

void SessionControl::startRegister() {
  const auto server = chosenServer();
  // Closed is tested here and not in whyShut, because it bars only new roles: changeRole still
  // lets an existing role into a closed server.
  const std::string_view warning = server && server->status == ServerStatus::Closed ? "reg_err_close" : whyShut(server);
  if (warning.empty()) return GameConfigUrl::getInstance().sendUrlCMD(UrlCommand::CreateRole);
  Utility::showWarningWithKey(warning);
  // Fired only on a refusal here, where no request has gone out and so no reply will come to end
  // the attempt.
  fire(event::createRoleFail);
}

void SessionControl::deleteRole(int serverId, int userId) {
  auto& roles = model().session.accountRoles;
  // Both ids must match, so a role with the same user id on another server stays. Without a match
  // nothing is erased, as erasing at end() is undefined.
  const auto found = std::ranges::find_if(
      roles, [&](const RoleInfo& role) { return role.serverId == serverId && role.userId == userId; });
  if (found != roles.end()) roles.erase(found);
}

void SessionControl::saveLastLogin() {
  const auto server = chosenServer();
  // Without the server there is no zone, address or port to write, so nothing is saved at all.
  if (!server) return;
  const SessionState& session = model().session;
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
  // Outside the home scene the status does not become Background, and appBecomeActive then leaves
  // the connection alone.
  if (model().session.sceneState != SceneState::Home) return;
  // Written even when the connection is already gone, so that the return to the app makes a new
  // one in that case too.
  model().setNetStatus(NetStatus::Background);
  if (!model().isServerConnected()) return;
  model().setReconnectSecond(0);
  model().disconnectServer();
}

void SessionControl::forgetTombNews() {
  ArchState& arch = model().arch;
  arch.archNotices.clear();
  arch.archInfo.first = {};
  arch.archInfo.firstName.clear();
  arch.archInfo.firstIcon = 0;
}

void SessionControl::chooseServer(int serverId) { model().session.loginServerId = serverId; }

void SessionControl::keepRoleLogin(std::string id, std::string password) {
  model().session.roleLoginId = std::move(id);
  model().session.roleLoginPassword = std::move(password);
}

void SessionControl::nameNewRole(std::string name, int coatId) {
  model().session.createRoleName = std::move(name);
  model().session.createRoleKind = coatId;
}

void SessionControl::enterSceneState(SceneState state) { model().session.sceneState = state; }

void SessionControl::showSignInScreen(int sceneId) { model().session.loginScreenId = sceneId; }

void SessionControl::appBecomeActive() {
  // Only what appResignActive has put to sleep is woken; any other status means that there is
  // nothing to resume.
  if (model().session.netStatus != NetStatus::Background) return;
  model().setReconnectSecond(resumeSeconds);
  setTeachStep(0);
  SessionState& session = model().session;
  // The chosen server may differ from the one being played on, so the choice is set back before
  // connecting. With 7 chosen and a role on 3, the connection goes to 3.
  session.loginServerId = session.loginRoleServerId;
  model().connectToGameServerById(session.loginServerId, false);
}
