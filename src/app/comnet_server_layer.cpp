/*
 * Shows a notice while the connection to the game server is restored, and opens the home scene
 * once login succeeds. The two scene routes differ in whether the screen starts the connection
 * itself or just waits for the login event. That choice travels through a service, since init()
 * takes no arguments.
 */
#include "app/comnet_server_layer.h"

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/label.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr float reconnectDelay = 1;

/// As a pop-up, the screen does what its last scene was told to.
struct ReconnectMode {
  bool reconnects = false;
};

}  // namespace

Owned<Scene> ComnetServerLayer::scene(bool reconnects) {
  // Must be set before createScreen, because init() reads it.
  engine::service<ReconnectMode>().reconnects = reconnects;
  return Utility::createScene(createScreen<ComnetServerLayer>());
}

bool ComnetServerLayer::init() {
  stopListeningToTouches();
  if (engine::service<ReconnectMode>().reconnects) after("reconnect", reconnectDelay, sendComentServerCmd);
  addChild(Label::create("重新连接", font::plain, 20))->setPosition(width() / 2, 100);
  listen(event::loginSucceed, [] { openScene(SceneId::Home); });
  return true;
}

void ComnetServerLayer::sendComentServerCmd() {
  // Checked when the delay is over, as the connection may be back by then; a second one is not
  // opened.
  if (!model().isServerConnected()) model().connectToGameServerById(model().session.accountInfo.serverId, false);
}

void addConnectionRoutes(RouteTable& routes) {
  routes.add(SceneId::Reconnect, [](SceneId) { return ComnetServerLayer::scene(true); });
  routes.add(SceneId::ReconnectWaiting, [](SceneId) { return ComnetServerLayer::scene(false); });
  // This route sets no mode, so the pop-up follows whichever scene was made last, or waits if
  // there was none.
  routes.add<ComnetServerLayer>(LayerId::Reconnect);
  routes.addStep(SceneId::ChangeRole, ClientDelegate::changeRole);
  routes.addStep(SceneId::InitGame, GlobalEvent::initGame);
}
