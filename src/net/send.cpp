/*
 * Sends one request through the client that `getSmartFox` gives, with the call chosen by
 * `RequestKind`. For a login, `command` names the kind of zone to enter, and the credentials come
 * from the session, not from `params`. A command without a live connection brings up the retry
 * box, while other kinds are dropped quietly when there is no client.
 */
#include "net/send.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/config/config_store.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/text.h"
#include "net/connection_events.h"
#include "net/reply.h"
#include "net/sfs_controller.h"
#include "platform/engine/base/log.h"
#include "ui/prompt/wait_layer.h"

namespace NetPort {
namespace {

constexpr int androidPlatform = 1;

/// The server pushes its configuration unless this is the current version.
int storedConfigVersion() {
  // Without this node the login reports version 0.
  if (DataBase::isExistNodeInConfig("system_skip")) return DataBase::readValueInPriceFile("ver", "version");
  engine::logLine("i cant't find league key");
  return 0;
}

void logInToGame(sfs::Client& connection, const ServerInfo& server) {
  const SessionState& session = model().session;
  connection.login(
      session.roleLoginId, session.roleLoginPassword, server.gameZone,
      {{key::udid, model().getDeviceId()}, {key::mac, model().getMacAddress()}, {key::ver, storedConfigVersion()}});
}

// The new role's name and kind travel with the login itself, so the session must hold them before
// it is sent.
void logInToRegister(sfs::Client& connection, const ServerInfo& server) {
  const SessionState& session = model().session;
  engine::logLine("account = {}", session.s360uid);
  connection.login(session.s360uid, session.accountInfo.accountPassword, server.registerZone,
                   {{key::sid, session.loginServerId},
                    {key::platform, androidPlatform},
                    {key::channel, Utility::toInt(Middle::getChannel())},
                    {key::udid, model().getDeviceId()},
                    {key::mac, model().getMacAddress()},
                    {key::name, session.createRoleName},
                    {key::icon, session.createRoleKind}});
}

void logIn(sfs::Client& connection, std::string_view zone) {
  const auto server = model().session.getServerById(model().session.loginServerId);
  // A `loginServerId` that matches no server ends here, with nothing sent and nothing shown.
  if (!server) return;
  if (zone == loginTo::game) logInToGame(connection, *server);
  if (zone == loginTo::registration) logInToRegister(connection, *server);
}

}  // namespace

void sendMessage(const sfs::Object& params, RequestKind kind, std::string_view command, bool showWait,
                 bool breakTouch) {
  const bool isCommand = kind == RequestKind::Extension;
  // Only a command names its wait layer; the other kinds use an empty name.
  if (showWait) Utility::addWaitLayer(isCommand ? command : "", breakTouch);
  // A login ends the wait for the connection, even if no client is found below.
  if (kind == RequestKind::Login) Utility::removeWaitLayer(waitFor::connection);

  sfs::Client* connection = getSmartFox();
  // Only commands need a connected client. The other kinds, login among them, go on with any
  // client that exists.
  if (isCommand && !(connection && connection->isConnected())) {
    showRetryBox(Outage::Lost);
    // Takes down the layer added above under the same name, as no reply will come to end the wait.
    return Utility::removeWaitLayer(command);
  }
  if (!connection) return;

  // A view of `params`, not a copy; it is used only within this call. Absent keys read as 0 or
  // empty text.
  const Reply values = params;
  switch (kind) {
    case RequestKind::Extension: return connection->sendExtension(command, params);
    case RequestKind::Login: return logIn(*connection, command);
    case RequestKind::AddBuddy: return connection->addBuddy(values.text(key::name));
    case RequestKind::RemoveBuddy: return connection->removeBuddy(values.text(key::name));
    case RequestKind::Logout: return connection->logout();
    case RequestKind::JoinRoom: return connection->joinRoom(values.integer(key::rid));
    case RequestKind::LeaveRoom: return connection->leaveRoom();
    case RequestKind::SubscribeRoomGroup:
      // Map 3 gives the group "map3", and a request without the key gives "map0".
      return connection->subscribeRoomGroup(fmt::format("map{}", values.integer(key::map)));
  }
}

}  // namespace NetPort
