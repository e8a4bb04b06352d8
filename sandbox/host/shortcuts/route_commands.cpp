#include "sandbox/host/shortcuts/route_commands.h"

#include <fmt/format.h>

#include "core/checked.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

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

class PreparedRoutes {
 public:
  PreparedRoutes(Script& script, Driver& driver, PracticeServer& server)
      : driver_(driver), server_(server), plainScene_(script.command("scene")), plainPopup_(script.command("popup")) {}

  Failure scene(const Arguments& arguments) const {
    const auto number = arguments.number(0);
    if (!number || arguments.words.size() != 1) return plainScene_(arguments);
    const auto id = static_cast<SceneId>(clampToInt(*number));
    const SceneRoute* route = routeTable().find(id);
    if (!route) return plainScene_(arguments);
    if (auto plain = withoutSample(*route, plainScene_, arguments, "scene")) return *plain;
    driver_.finishSceneChange();
    const std::optional<RouteArgument> argument = prepareRoute(driver_, server_, id);
    if (!argument) return "the game did not settle while its sample was heard";
    openScene(id, SceneId::None, *argument);
    if (!driver_.finishLoading()) return "the loading scene led nowhere";
    return {};
  }

  Failure popup(const Arguments& arguments) const {
    const auto number = arguments.number(0);
    if (!number || arguments.words.size() != 1) return plainPopup_(arguments);
    const auto id = static_cast<LayerId>(clampToInt(*number));
    const PopupRoute* route = routeTable().find(id);
    if (!route) return plainPopup_(arguments);
    if (auto plain = withoutSample(*route, plainPopup_, arguments, "pop-up")) return *plain;
    driver_.finishSceneChange();
    const std::optional<PopupOpening> opening = prepareRoute(driver_, server_, id);
    if (!opening) return "the game did not settle while its sample was heard";
    if (!opening->shownBy) {
      opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                      : openPopup(id, PopupOpenStyle::Plain, opening->argument);
    } else if (const auto* scene = std::get_if<SceneId>(&*opening->shownBy)) {
      openScene(*scene, SceneId::None, opening->shownByArgument);
      if (!driver_.finishLoading()) return "the loading scene led nowhere";
    } else {
      openPopup(std::get<LayerId>(*opening->shownBy), PopupOpenStyle::Plain, opening->shownByArgument);
    }
    driver_.step(framesForPopup);
    return {};
  }

 private:
  Driver& driver_;
  PracticeServer& server_;
  Script::Command plainScene_;
  Script::Command plainPopup_;
};

}  // namespace

void addPreparedRouteCommands(Script& script, Driver& driver, PracticeServer& server) {
  auto routes = std::make_shared<const PreparedRoutes>(script, driver, server);
  script.addCommand("scene", [routes](const Arguments& arguments) { return routes->scene(arguments); });
  script.addCommand("popup", [routes](const Arguments& arguments) { return routes->popup(arguments); });
}

}  // namespace sandbox
