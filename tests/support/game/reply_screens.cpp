/*
 * Finds out which screen belongs to which server command by opening every registered route and
 * noting what the client sends meanwhile. `showRoute` does one opening, from an empty scene to a
 * settled screen. The constructor runs it over all routes and fills one map by command and one by
 * module, which `screenOf` asks in that order.
 */
#include "tests/support/game/reply_screens.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/session/session.h"
#include "net/reply_table.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "ui/router/router.h"

using sandbox::Route;

namespace {

/// Back to an empty scene; a screen that closes may still ask the server for something.
void clearScene(sandbox::Driver& driver, sandbox::PracticeServer& server) {
  // The second round removes what answers to a closing screen's requests may have put on the first
  // empty scene.
  for (int round = 0; round < 2; ++round) {
    engine::director().replaceScene(make<Scene>());
    sandbox::settleGame(driver, server);
  }
}

}  // namespace

Handle<Node> showRoute(sandbox::Driver& driver, sandbox::PracticeServer& server, Route route) {
  clearScene(driver, server);
  if (const auto* id = std::get_if<SceneId>(&route)) {
    const std::optional<RouteArgument> argument = sandbox::prepareRoute(driver, server, *id);
    // No argument means that the route could not be readied, which differs from an empty argument.
    if (!argument) return nullptr;
    openScene(*id, SceneId::None, *argument);
    sandbox::settleGame(driver, server);
    return Handle<Node>(engine::director().runningScene());
  }
  const LayerId id = std::get<LayerId>(route);
  const std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(driver, server, id);
  if (!opening) return nullptr;
  // Must exist before anything opens, since the pop-up may be built by another screen rather than
  // by a call here.
  const sandbox::BuildWatch watch(id);
  // A pop-up that another scene or layer shows is not opened directly: only that other screen is,
  // and it brings the pop-up itself. Otherwise it opens on its father if it has one, or else on
  // its own.
  if (const auto* by = opening->shownBy ? std::get_if<SceneId>(&*opening->shownBy) : nullptr) {
    openScene(*by, SceneId::None, opening->shownByArgument);
  } else if (opening->shownBy) {
    openPopup(std::get<LayerId>(*opening->shownBy), PopupOpenStyle::Plain, opening->shownByArgument);
  } else if (opening->father) {
    openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument);
  } else {
    openPopup(id, PopupOpenStyle::Plain, opening->argument);
  }
  sandbox::settleGame(driver, server);
  return Handle<Node>(watch.screen());
}

ReplyScreens::ReplyScreens(sandbox::Driver& driver, sandbox::PracticeServer& server,
                           const std::function<void()>& signedOut) {
  std::vector<std::pair<std::set<std::string>, Route>> asked;
  const auto open = [&](Route route) {
    // Forgetting comes before `showRoute`, so requests made while the route is readied count as
    // the screen's own.
    server.forgetReceived();
    showRoute(driver, server, route);
    const std::vector<std::string> commands = server.receivedCommands();
    // As a set, a command sent three times weighs once when screens are compared by size.
    asked.emplace_back(std::set<std::string>(commands.begin(), commands.end()), route);
    if (client().session.netStatus != NetStatus::InGame) signedOut();
  };
  // Scenes go first, and the stable sort below keeps that order among equals: a scene wins over a
  // pop-up that asks for as many commands.
  for (const SceneId id : routeTable().sceneIds()) open(id);
  for (const LayerId id : routeTable().layerIds()) open(id);
  clearScene(driver, server);

  // The screen that asks for the fewest things is the one most about each of them.
  std::ranges::stable_sort(asked, {}, [](const auto& each) { return each.first.size(); });
  for (const auto& [commands, route] : asked) {
    for (const std::string& command : commands) {
      // `try_emplace` keeps the first entry, so the smallest set wins. If one screen asks for a
      // single command and another for that and a second of the same module, the first screen gets
      // the shared command and the module, the other only the second command.
      byCommand_.try_emplace(command, route);
      byFeature_.try_emplace(std::string(moduleOf(command)), route);
    }
  }
}

Route ReplyScreens::screenOf(std::string_view command) const {
  if (const auto found = byCommand_.find(command); found != byCommand_.end()) return found->second;
  if (const auto found = byFeature_.find(moduleOf(command)); found != byFeature_.end()) return found->second;
  return SceneId::Home;
}
