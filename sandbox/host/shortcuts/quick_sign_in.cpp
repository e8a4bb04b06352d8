#include "sandbox/host/shortcuts/quick_sign_in.h"

#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/player/player_requests.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "net/sfs_controller.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "platform/http/client.h"
#include "platform/sfs/client.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"

namespace sandbox {
namespace {

void stayOnAnEmptyScene() { engine::director().replaceScene(make<Scene>()); }

/// The looks in a row that find no activity, after which the game is settled: the first comes before any frame.
int quietLooksNeeded = 3;

}  // namespace

bool signInAsVeteran(Driver& driver, PracticeServer& server) {
  GlobalEvent::initGame();

  // Of two requests for a scene the later wins, and these come after the game's own.
  engine::Object shortcut;
  subscribe(shortcut, event::loginMaster, stayOnAnEmptyScene);
  subscribe(shortcut, event::loginSucceed, stayOnAnEmptyScene);

  SessionState& session = model().session;
  if (!driver.waitUntil([&] { return !session.servers.empty(); })) return false;
  session.loginServerId = veteran::serverId;
  session.roleLoginId = veteran::userName;
  session.roleLoginPassword = veteran::password;
  Connection::connectToGameServerById(session.loginServerId, false);
  if (!driver.waitUntil([&] { return session.netStatus == NetStatus::InGame; }) || !settleGame(driver, server))
    return false;

  // The home screen would ask for the feature switches. The sign-in's announcements count as read: the home screen
  // opens on itself, not on the notice board.
  PlayerRequests::sendSystemGetBuff();
  newNoticesShown();
  return settleGame(driver, server);
}

bool settleGame(Driver& driver, PracticeServer& server) {
  GameActivity activity(server);
  int quietFrames = 0;
  return driver.waitUntil([&] {
    quietFrames = activity.isMoving() ? 0 : quietFrames + 1;
    return quietFrames >= quietLooksNeeded;
  });
}

QuickSettling::QuickSettling() : before_(std::exchange(quietLooksNeeded, 2)) {}

QuickSettling::~QuickSettling() { quietLooksNeeded = before_; }

GameActivity::GameActivity(PracticeServer& server) : server_(server), requests_(server.receivedCount()) {}

bool GameActivity::isMoving() {
  // The driver lets the server answer after every frame, so by now only the count shows that it was asked.
  const std::size_t requestsBefore = std::exchange(requests_, server_.receivedCount());
  const bool asked = requests_ != requestsBefore;
  // A transfer that has just ended has left its answer in the queue.
  const sfs::Client* connection = NetPort::getSmartFox();
  const bool behind = connection && connection->isBehind();
  const bool talking = asked || behind || server_.settle() || http::busy() || !engine::scheduler().mainThread().empty();
  const engine::Director& director = engine::director();
  return talking || director.pendingScene() || director.isFading() || LoadScene::isLoading() || LoadLayer::anyPending();
}

}  // namespace sandbox
