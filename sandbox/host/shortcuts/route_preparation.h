#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "sandbox/host/driver/driver.h"
#include "sandbox/server/practice_server.h"
#include "ui/router/route_table.h"

// For the route sweep, the monkey and the benchmark that opens every route: one way to ready a screen's route.
namespace sandbox {

/// A registered screen, by its id.
using Route = std::variant<SceneId, LayerId>;

/// "pop-up 107 (bag.map)", as the router's own lines name a route.
std::string describeRoute(Route route);

/// What a pop-up is opened with once its route's sample has been heard.
struct PopupOpening {
  RouteArgument argument;
  /// The screen that it is opened on; the scene for none.
  Node* father = nullptr;
  /// The screen that shows it in its own place, and what that screen is opened with.
  std::optional<Route> shownBy;
  RouteArgument shownByArgument;
};

/// How many ways the sweep opens the route: one for each sample beside it, and one without any.
std::size_t samplesOf(Route route);

/// Readies the model for a registered route as a sample beside it says, the first unless another is named, and answers
/// what the screen is then opened with; nothing when the game does not settle on the way. A pop-up that another screen
/// shows is readied after that screen, and answers that one too.
std::optional<RouteArgument> prepareRoute(Driver& driver, PracticeServer& server, SceneId id, std::size_t sample = 0);
std::optional<PopupOpening> prepareRoute(Driver& driver, PracticeServer& server, LayerId id, std::size_t sample = 0);

/// Readies the route by its first sample and opens it as its opener would: a scene through the router; a pop-up on its
/// father, or in the screen that shows it in its own place. False when the game does not settle on the way.
bool openPrepared(Driver& driver, PracticeServer& server, SceneId id);
bool openPrepared(Driver& driver, PracticeServer& server, LayerId id);

/// While it lives, the pop-up's route keeps hold of the screen that it builds; the route is as it was afterwards.
class BuildWatch {
 public:
  explicit BuildWatch(LayerId id);
  ~BuildWatch();
  BuildWatch(const BuildWatch&) = delete;
  BuildWatch& operator=(const BuildWatch&) = delete;

  /// Whether the route has built a screen, which may have gone since.
  bool built() const { return built_; }
  /// Null until then, and once it has gone.
  UILayer* screen() const { return screen_.get(); }
  /// What the newest screen was opened with.
  const RouteArgument& argument() const { return argument_; }

 private:
  PopupRoute registered_;
  PopupRoute& watched_;
  Handle<UILayer> screen_;
  RouteArgument argument_;
  bool built_ = false;
};

/// The same for a scene's route, which a scene that only starts something never builds.
class SceneBuildWatch {
 public:
  explicit SceneBuildWatch(SceneId id);
  ~SceneBuildWatch();
  SceneBuildWatch(const SceneBuildWatch&) = delete;
  SceneBuildWatch& operator=(const SceneBuildWatch&) = delete;

  bool built() const { return built_; }
  /// Null until then, and once it has gone.
  Scene* scene() const { return scene_.get(); }
  /// The scene that asked for the newest one.
  SceneId origin() const { return origin_; }
  const RouteArgument& argument() const { return argument_; }

 private:
  SceneRoute registered_;
  SceneRoute& watched_;
  Handle<Scene> scene_;
  SceneId origin_ = SceneId::None;
  RouteArgument argument_;
  bool built_ = false;
};

}  // namespace sandbox
