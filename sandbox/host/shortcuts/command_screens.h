#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/host/shortcuts/route_preparation.h"

// For the tests and the fuzz target that hear replies on the screens of their features.
namespace sandbox {

/// Every registered scene and pop-up.
std::vector<Route> everyRoute();

/// Empties the scene; a screen that closes may still ask the server for something, which is heard out.
void clearScene(Driver& driver, PracticeServer& server);

/// Opens a registered route alone on an empty scene, readied by its first sample as the route sweep readies it and
/// shown where a player meets it (a pop-up that a screen shows in its own place, in that screen), and answers its
/// screen: null when it did not open.
Handle<Node> showAlone(Driver& driver, PracticeServer& server, Route route);

/// Which screen shows a command: the one that asked for it among the fewest other commands, for a push one that asked
/// for something of its feature, and the home scene for anything else.
class CommandScreens {
 public:
  /// From what each route and its screen asked the server for, on its opening.
  explicit CommandScreens(const std::map<Route, std::set<std::string>>& asked);
  /// Opens every route alone, and hears what each asks for; `whileShown` runs while each is open, and `afterEach`
  /// after it, to sign in again where one signed the game out.
  static CommandScreens learn(Driver& driver, PracticeServer& server, const std::function<void()>& afterEach,
                              const std::function<void(Route)>& whileShown = {});

  Route screenOf(const std::string& command) const;

  /// "1043 commands: 600 go to a screen that asks for them, 300 to one of their feature, 143 home".
  std::string tally(const std::vector<std::string>& commands) const;

 private:
  std::map<std::string, Route> byCommand_;
  std::map<std::string, Route> byFeature_;
};

}  // namespace sandbox
