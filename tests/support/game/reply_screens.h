#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sandbox/host/driver/driver.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "sandbox/server/practice_server.h"

/// Which screen hears each reply command, for the sweeps that feed every command's sample where a player would meet it.
/// Every registered route is opened once, as the first sample beside it readies it, and what it and its screen ask the
/// server tells: a command goes to the screen that asked for it among the fewest others, a command that no screen asks
/// for to one that asked for something of its feature, and anything else to the home screen.
class ReplyScreens {
 public:
  /// `signedOut` is called when opening a route has left the game signed out, and signs in again.
  ReplyScreens(sandbox::Driver& driver, sandbox::PracticeServer& server, const std::function<void()>& signedOut);

  sandbox::Route screenOf(std::string_view command) const;

 private:
  std::map<std::string, sandbox::Route, std::less<>> byCommand_;
  std::map<std::string, sandbox::Route, std::less<>> byFeature_;
};

/// Clears the scene and opens the route as its first sample readies it, shown where a player meets it; answers the
/// screen, or null when it did not open.
Handle<Node> showRoute(sandbox::Driver& driver, sandbox::PracticeServer& server, sandbox::Route route);
