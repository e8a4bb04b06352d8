#include "tests/support/game/game.h"

#include <fmt/format.h>

#include "app/global_event.h"
#include "client/session/session.h"
#include "core/constants/events.h"
#include "core/event_bus.h"
#include "core/launch_settings.h"
#include "core/state/app_flags.h"
#include "game/native_entry.h"
#include "platform/engine/base/service.h"
#include "platform/http/client.h"

namespace {

void stayOnAnEmptyScene() { engine::director().replaceScene(make<Scene>()); }

std::string describe(std::string_view name, const EventData& data) {
  if (data.integer() != 0) return fmt::format("{}:{}", name, data.integer());
  return data.text().empty() ? std::string(name) : fmt::format("{}:{}", name, data.text());
}

}  // namespace

Game::Game(sandbox::Player player) : server({.player = player}) {
  driver.waitFor([this] { return server.settle(); });
  connectToServer();
}

// Closing screens may still talk to the server, so they go before it does.
Game::~Game() { engine::shutDownServices(); }

void Game::connectToServer() {
  launchSettings().loginPort = server.webPort();
  EventListener::sharedEventListener().setTracer(
      [this](std::string_view name, const EventData& data) { fired_.push_back(describe(name, data)); });
}

void Game::launch(Size window) { NativeEntry::init(window); }

void Game::quit() {
  engine::shutDownServices();
  setUpDevice();
  connectToServer();
}

void Game::relaunch() {
  const Size window = engine::director().frameSize();
  quit();
  launch(window);
}

void Game::signIn(Size window) {
  launch(window);
  GlobalEvent::initGame();

  // Of two requests for a scene the later wins, and these come after the game's own.
  engine::Object shortcut;
  subscribe(shortcut, event::loginMaster, stayOnAnEmptyScene);
  subscribe(shortcut, event::loginSucceed, stayOnAnEmptyScene);

  SessionState& session = client().session;
  if (!waitUntil([&] { return !session.servers.empty(); })) return;
  session.loginServerId = sandbox::veteran::serverId;
  session.roleLoginId = sandbox::veteran::userName;
  session.roleLoginPassword = sandbox::veteran::password;
  client().connectToGameServerById(session.loginServerId, false);
  waitUntil([&] { return session.netStatus == NetStatus::InGame; });
  settle();
  // The home screen would ask for the feature switches.
  client().sendSystemGetBuff();
  settle();

  server.forgetReceived();
  fired_.clear();
}

void Game::settle() {
  const engine::Director& director = engine::director();
  constexpr int quietFramesNeeded = 2;
  int quietFrames = 0;
  waitUntil([&] {
    const bool moving =
        server.settle() || http::busy() || director.pendingScene() || director.isFading() || g_sys_isLoading;
    quietFrames = moving ? 0 : quietFrames + 1;
    return quietFrames > quietFramesNeeded;
  });
}

void Game::receive(std::string_view command, std::string_view json) {
  server.push(command, json);
  settle();
}

void Game::receive(std::string_view command) {
  server.pushSample(command);
  settle();
}

void Game::setVariables(const sfs::Object& variables) {
  server.setVariables(variables);
  settle();
}

sfs::Object Game::lastRequest(std::string_view command) {
  server.settle();
  const auto requests = server.received(command);
  if (!requests.empty()) return requests.back();
  ADD_FAILURE() << command << " was not sent, only " << testing::PrintToString(server.receivedCommands());
  return {};
}

void Game::open(SceneId id, SceneId origin) {
  openScene(id, origin);
  settle();
}

void Game::open(LayerId id, RouteArgument argument) {
  openPopup(id, PopupOpenStyle::Plain, std::move(argument));
  settle();
}

void Game::expectRefusals(const std::vector<Refused>& table) {
  for (const Refused& row : table) {
    SCOPED_TRACE(fmt::format("{} with code {}", row.command, row.code));
    clearPrompts();
    fired_.clear();
    receive(row.command, fmt::format(R"({{"ret": {}}})", row.code));

    const bool isBanner = !shownBanner().empty();
    std::string expected =
        row.wordKey.empty() ? "" : word(isBanner ? "infoWord.plist" : "warningWord.plist", row.wordKey);
    if (row.wordKey == "error0" && row.code > 0) expected += fmt::format("Code:{}", row.code);
    EXPECT_EQ(shownBanner() + shownWarning(), expected);
    EXPECT_EQ(firedEvents(), row.events);
  }
  clearPrompts();
}
