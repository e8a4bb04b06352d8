/*
 * Readies the model for a route by playing its sample's answers through the practice server, then
 * opens the screen or hands back what it is to be opened with. Preparation recurses: the screen
 * that shows a pop-up is prepared before it, and a pop-up that another hangs from is prepared and
 * opened first. A wait that fails ends the whole chain with nothing or false. The two watches work
 * on the shared route table instead, wrapping a route's build function for as long as they live.
 */
#include "sandbox/host/shortcuts/route_preparation.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/session/session.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

namespace sandbox {
namespace {

// Each answer settles before the next is pushed, so a later one meets a model that has taken in
// the earlier ones; prepare runs last, over the result of them all.
bool hear(Driver& driver, PracticeServer& server, const RouteSample& sample) {
  for (const auto& [command, json] : sample.answers) {
    json.empty() ? server.pushSample(command) : server.push(command, json);
    if (!settleGame(driver, server)) return false;
  }
  if (sample.prepare) sample.prepare();
  return true;
}

RouteArgument argumentOf(const RouteSample& sample) { return sample.argument ? sample.argument() : RouteArgument(); }

/// Opens a pop-up that another one hangs from, and answers it: null when it did not open.
std::optional<Node*> opened(Driver& driver, PracticeServer& server, LayerId id) {
  // Nothing means that the game did not settle, which stops the caller; a null pointer inside the
  // optional means that no pop-up was found, and the caller goes on without a father.
  const std::optional<PopupOpening> opening = prepareRoute(driver, server, id);
  if (!opening) return std::nullopt;
  openPopup(id, PopupOpenStyle::Plain, opening->argument);
  if (!settleGame(driver, server)) return std::nullopt;
  const std::vector<Node*> screens = engine::director().runningScene()->children();
  // Searched from the back, so the last child that is a UILayer at z 0 wins: of layer A at 0,
  // layer B at 0 and a node at 10, it is B.
  const auto newest = std::find_if(screens.rbegin(), screens.rend(),
                                   [](Node* node) { return node->z() == 0 && dynamic_cast<UILayer*>(node); });
  return newest == screens.rend() ? nullptr : *newest;
}

}  // namespace

std::string describeRoute(Route route) {
  const bool isScene = std::holds_alternative<SceneId>(route);
  const int number = std::visit([](auto id) { return static_cast<int>(id); }, route);
  const std::string layout = std::visit([](auto id) { return routeTable().layoutOf(id); }, route);
  return fmt::format("{} {}{}", isScene ? "scene" : "pop-up", number, layout.empty() ? "" : " (" + layout + ")");
}

std::size_t samplesOf(Route route) {
  return std::visit([](auto id) { return routeTable().find(id)->sweepSamples.count(); }, route);
}

std::optional<RouteArgument> prepareRoute(Driver& driver, PracticeServer& server, SceneId id, std::size_t index) {
  // The player is on the server that they signed in to, as the screens of the sign-in would have left it.
  model().session.accountInfo.serverId = veteran::serverId;
  const RouteSample& sample = routeTable().find(id)->sweepSamples.at(index);
  if (!hear(driver, server, sample)) return std::nullopt;
  return argumentOf(sample);
}

std::optional<PopupOpening> prepareRoute(Driver& driver, PracticeServer& server, LayerId id, std::size_t index) {
  const RouteSample& sample = routeTable().find(id)->sweepSamples.at(index);
  // shownBy comes first: when it is set, the sample's over is not looked at.
  if (sample.shownBy) {
    // A scene's bare argument is wrapped so that both branches give the same type. The showing
    // route is readied by its first sample, and such links must not form a loop, or the recursion
    // would not end.
    std::optional<PopupOpening> opening = std::visit(
        [&](auto by) -> std::optional<PopupOpening> {
          if constexpr (std::is_same_v<decltype(by), SceneId>) {
            const std::optional<RouteArgument> argument = prepareRoute(driver, server, by);
            return argument ? std::optional(PopupOpening{*argument}) : std::nullopt;
          } else {
            return prepareRoute(driver, server, by);
          }
        },
        *sample.shownBy);
    if (!opening || !hear(driver, server, sample)) return std::nullopt;
    return PopupOpening{.argument = argumentOf(sample),
                        .shownBy = std::visit([](auto by) { return Route(by); }, *sample.shownBy),
                        .shownByArgument = sample.shownWith ? sample.shownWith() : opening->argument};
  }
  Node* father = nullptr;
  if (sample.over) {
    const std::optional<Node*> over = opened(driver, server, *sample.over);
    if (!over) return std::nullopt;
    father = *over;
  }
  if (!hear(driver, server, sample)) return std::nullopt;
  return PopupOpening{argumentOf(sample), father};
}

bool openPrepared(Driver& driver, PracticeServer& server, SceneId id) {
  const std::optional<RouteArgument> argument = prepareRoute(driver, server, id);
  if (!argument) return false;
  openScene(id, SceneId::None, *argument);
  return true;
}

bool openPrepared(Driver& driver, PracticeServer& server, LayerId id) {
  const std::optional<PopupOpening> opening = prepareRoute(driver, server, id);
  if (!opening) return false;
  // With shownBy set, only the showing screen is opened here, not the pop-up's own id. The pointer
  // is null both for a LayerId and for no shownBy, hence the second test.
  if (const auto* by = opening->shownBy ? std::get_if<SceneId>(&*opening->shownBy) : nullptr) {
    openScene(*by, SceneId::None, opening->shownByArgument);
  } else if (opening->shownBy) {
    openPopup(std::get<LayerId>(*opening->shownBy), PopupOpenStyle::Plain, opening->shownByArgument);
  } else if (opening->father) {
    openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument);
  } else {
    openPopup(id, PopupOpenStyle::Plain, opening->argument);
  }
  return true;
}

// registered_ has to be copied before replace touches the entry; assigning it back through the
// returned reference then restores the whole route, and watched_ stays bound to the entry in the
// table.
BuildWatch::BuildWatch(LayerId id)
    : registered_(*routeTable().find(id)), watched_(routeTable().replace(id, registered_.build) = registered_) {
  watched_.build = [this](const RouteArgument& given, Node* father) {
    Owned<UILayer> made = registered_.build(given, father);
    screen_ = made.get();
    argument_ = given;
    built_ = made != nullptr;
    return made;
  };
}

// Also removes the function that captured this. Two watches on one id must end in reverse order,
// as each puts back what it found.
BuildWatch::~BuildWatch() { watched_ = registered_; }

SceneBuildWatch::SceneBuildWatch(SceneId id)
    : registered_(*routeTable().find(id)), watched_(routeTable().replace(id, registered_.build) = registered_) {
  // A route without a build function stays without one, since a wrapper would have nothing to
  // call.
  if (!registered_.build) return;
  watched_.build = [this](SceneId origin, const RouteArgument& given) {
    Owned<Scene> made = registered_.build(origin, given);
    scene_ = made.get();
    origin_ = origin;
    argument_ = given;
    built_ = made != nullptr;
    return made;
  };
}

SceneBuildWatch::~SceneBuildWatch() { watched_ = registered_; }

}  // namespace sandbox
