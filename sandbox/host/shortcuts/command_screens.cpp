/*
 * Opens each route by itself on the practice server, records which commands the server receives,
 * and turns that record into a lookup from command to screen. The lookup goes from the exact
 * command to its module, and then to the home scene.
 */
#include "sandbox/host/shortcuts/command_screens.h"

#include <fmt/format.h>

#include <algorithm>

#include "net/reply_table.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"

namespace sandbox {

std::vector<Route> everyRoute() {
  std::vector<Route> routes;
  for (const SceneId id : routeTable().sceneIds()) routes.emplace_back(id);
  for (const LayerId id : routeTable().layerIds()) routes.emplace_back(id);
  return routes;
}

void clearScene(Driver& driver, PracticeServer& server) {
  // What the answers to the closing screens' last requests opened goes in a second round.
  for (int round = 0; round < 2; ++round) {
    engine::director().replaceScene(make<Scene>());
    settleGame(driver, server);
    // An empty scene after the first round needs no second.
    if (engine::director().runningScene()->children().empty()) return;
  }
}

Handle<Node> showAlone(Driver& driver, PracticeServer& server, Route route) {
  clearScene(driver, server);
  if (const auto* id = std::get_if<SceneId>(&route)) {
    if (!openPrepared(driver, server, *id)) return {};
    settleGame(driver, server);
    return Handle<Node>(engine::director().runningScene());
  }
  const LayerId id = std::get<LayerId>(route);
  // The watch has to exist before the route is opened, and is asked for the screen once the game
  // has settled.
  const BuildWatch watch(id);
  if (!openPrepared(driver, server, id)) return {};
  settleGame(driver, server);
  return Handle<Node>(watch.screen());
}

CommandScreens CommandScreens::learn(Driver& driver, PracticeServer& server, const std::function<void()>& afterEach,
                                     const std::function<void(Route)>& whileShown) {
  std::map<Route, std::set<std::string>> asked;
  for (const Route route : everyRoute()) {
    server.forgetReceived();
    showAlone(driver, server, route);
    if (whileShown) whileShown(route);
    // Read after `whileShown`, so requests that it causes count for this route too. A route that
    // did not open still gets an entry, with whatever was received.
    const std::vector<std::string> commands = server.receivedCommands();
    asked[route].insert(commands.begin(), commands.end());
    afterEach();
  }
  clearScene(driver, server);
  return CommandScreens(asked);
}

CommandScreens::CommandScreens(const std::map<Route, std::set<std::string>>& asked) {
  // The screen that asks for the fewest things is the one most about each of them.
  std::vector<std::pair<std::size_t, Route>> bySpread;
  for (const auto& [route, commands] : asked) bySpread.emplace_back(commands.size(), route);
  // Routes with equally many commands keep the order of the map, so the same record always gives
  // the same choice.
  std::ranges::stable_sort(bySpread, {}, &std::pair<std::size_t, Route>::first);
  for (const auto& [spread, route] : bySpread) {
    for (const std::string& command : asked.at(route)) {
      // The first route to claim a command keeps it. If one route asks for two commands and
      // another for five, a command they share goes to the first, and so does its module unless a
      // route with fewer has claimed that.
      byCommand_.try_emplace(command, route);
      byFeature_.try_emplace(std::string(moduleOf(command)), route);
    }
  }
}

Route CommandScreens::screenOf(const std::string& command) const {
  if (const auto found = byCommand_.find(command); found != byCommand_.end()) return found->second;
  // Reached by a command that no route asked for, such as a push; another command of the same
  // module decides.
  if (const auto found = byFeature_.find(std::string(moduleOf(command))); found != byFeature_.end()) {
    return found->second;
  }
  return SceneId::Home;
}

std::string CommandScreens::tally(const std::vector<std::string>& commands) const {
  const auto asked =
      std::ranges::count_if(commands, [this](const std::string& command) { return byCommand_.contains(command); });
  // Commands already counted by their own name are left out, so the three groups do not overlap
  // and the rest go home: of 10 commands with 6 asked for and 3 of a feature, 1 is left.
  const auto ofFeature = std::ranges::count_if(commands, [this](const std::string& command) {
    return !byCommand_.contains(command) && byFeature_.contains(std::string(moduleOf(command)));
  });
  return fmt::format("{} commands: {} go to a screen that asks for them, {} to one of their feature, {} home",
                     commands.size(), asked, ofFeature, std::ssize(commands) - asked - ofFeature);
}

}  // namespace sandbox
