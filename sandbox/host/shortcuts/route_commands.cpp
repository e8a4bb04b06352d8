#include "sandbox/host/shortcuts/route_commands.h"

#include <fmt/format.h>

#include <type_traits>

#include "core/checked.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/load_layer.h"
#include "ui/router/route_table.h"

namespace sandbox {
namespace {

using Arguments = Script::Arguments;
using Failure = Script::Failure;

/// To be built, and to hear the answers to what it asks first.
constexpr int framesForPopup = 5;

/// Nothing for a route that has a sample to open it by; the plain command for one that a number opens, or that takes
/// nothing; a failure for one that wants something which only its opener has.
template <class Route>
std::optional<Failure> withoutSample(const Route& route, const Script::Command& plain, const Arguments& arguments,
                                     std::string_view kind) {
  if (!route.sweepSamples.declared.empty()) return std::nullopt;
  if (route.fromNumber || !route.wants || !route.wants->tag) return plain(arguments);
  return fmt::format("{} {} is opened with a {}, which its opener gives: open it from there", kind, arguments.text,
                     route.wants->name);
}

/// `scene ID` or `popup ID` alone, opened as its opener would; with anything else, or for a route without a sample,
/// the plain command.
template <class Id>
Failure openAsItsOpenerWould(Driver& driver, PracticeServer& server, const Script::Command& plain,
                             const Arguments& arguments, std::string_view kind) {
  const auto number = arguments.number(0);
  if (!number || arguments.words.size() != 1) return plain(arguments);
  const auto id = static_cast<Id>(clampToInt(*number));
  const auto* route = routeTable().find(id);
  if (!route) return plain(arguments);
  if (auto without = withoutSample(*route, plain, arguments, kind)) return *without;
  driver.finishSceneChange();
  if (!openPrepared(driver, server, id)) return "the game did not settle while its sample was heard";
  if (!driver.finishLoading()) return "the loading scene led nowhere";
  if constexpr (std::is_same_v<Id, LayerId>) {
    driver.step(framesForPopup);
    // A frame takes in a share of the pictures that its loader reads ahead, so it may still be waiting for the rest.
    driver.waitUntil([] { return !LoadLayer::anyPending(); });
  }
  return {};
}

}  // namespace

void addPreparedRouteCommands(Script& script, Driver& driver, PracticeServer& server) {
  script.addCommand("scene", [&driver, &server, plain = script.command("scene")](const Arguments& arguments) {
    return openAsItsOpenerWould<SceneId>(driver, server, plain, arguments, "scene");
  });
  script.addCommand("popup", [&driver, &server, plain = script.command("popup")](const Arguments& arguments) {
    return openAsItsOpenerWould<LayerId>(driver, server, plain, arguments, "pop-up");
  });
}

}  // namespace sandbox
