/*
 * Runs the client against a practice server in the same test. The constructor ties the driver to
 * the server, and `connectToServer` points the client at its port and collects fired events in
 * `fired_`. Helpers that push a message, change variables or open a screen end in `settle`, so a
 * test can check the outcome at once.
 */
#include "tests/support/game/game.h"

#include <fmt/format.h>

#include "core/event_bus.h"
#include "core/launch_settings.h"
#include "game/native_entry.h"
#include "platform/engine/base/service.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"

namespace {

/// A zero or false shows as the bare name, so that a flag that is off reads like an event without payload.
std::string describe(std::string_view name, std::string_view shown) {
  return shown.empty() || shown == "0" ? std::string(name) : fmt::format("{}:{}", name, shown);
}

}  // namespace

Game::Game(sandbox::Player player) : server({.player = player}) {
  driver.waitFor([this] { return server.settle(); }, "the practice server");
  driver.countProgress([this] { return server.progress(); });
  connectToServer();
}

// Closing screens may still talk to the server, so they go before it does.
Game::~Game() { engine::shutDownServices(); }

// Needed before each launch: `quit` calls it again, so that the next game finds this server and
// its events are still traced.
void Game::connectToServer() {
  launchSettings().loginPort = server.webPort();
  EventListener::sharedEventListener().setTracer(
      [this](std::string_view name, std::string_view shown) { fired_.push_back(describe(name, shown)); });
}

void Game::launch(Size window) { NativeEntry::init(window); }

void Game::quit() {
  engine::shutDownServices();
  setUpDevice();
  connectToServer();
}

void Game::relaunch() {
  // Read before `quit` ends the running game, so that the next one gets the same window.
  const Size window = engine::director().frameSize();
  quit();
  launch(window);
}

void Game::signIn(Size window) {
  launch(window);
  EXPECT_TRUE(sandbox::signInAsVeteran(driver, server)) << "not signed in; on screen:\n" << sandbox::describeTree();
  // What the sign-in itself sent and fired is dropped, so that `lastRequest` and `firedEvents`
  // tell only of the test's own steps.
  server.forgetReceived();
  fired_.clear();
}

void Game::settle() {
  EXPECT_TRUE(sandbox::settleGame(driver, server)) << "the game does not settle; on screen:\n"
                                                   << sandbox::describeTree();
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
  // Lets a request that is still on its way arrive before the list is read.
  server.settle();
  const auto requests = server.received(command);
  if (!requests.empty()) return requests.back();
  ADD_FAILURE() << command << " was not sent, only " << testing::PrintToString(server.receivedCommands());
  return {};
}

void Game::open(SceneId id, SceneId origin, RouteArgument argument) {
  openScene(id, origin, std::move(argument));
  settle();
}

void Game::open(LayerId id, RouteArgument argument) {
  openPopup(id, PopupOpenStyle::Plain, std::move(argument));
  settle();
}

void Game::openOver(Node& father, LayerId id) {
  openPopupOver(father, id);
  settle();
}

void Game::expectRefusals(const std::vector<Refused>& table) {
  for (const Refused& row : table) {
    SCOPED_TRACE(fmt::format("{} with code {}", row.command, row.code));
    // Leftovers of the row before, or of the test so far, would otherwise count against this one.
    clearPrompts();
    fired_.clear();
    receive(row.command, fmt::format(R"({{"ret": {}}})", row.code));

    // The same key is looked up in one file or the other by where the client showed its message,
    // so a row does not fix which of the two it must be.
    const bool isBanner = !shownBanner().empty();
    std::string expected =
        row.wordKey.empty() ? "" : word(isBanner ? "infoWord.plist" : "warningWord.plist", row.wordKey);
    // "error0" with code 7 expects the common warning followed by "Code:7"; with a code of 0 or
    // below, the warning alone.
    if (row.wordKey == "error0" && row.code > 0) expected += fmt::format("Code:{}", row.code);
    // Joining both texts makes a second message in the other place fail the row, and an empty key
    // demand that neither is shown.
    EXPECT_EQ(shownBanner() + shownWarning(), expected);
    EXPECT_EQ(firedEvents(), row.events);
  }
  clearPrompts();
}
