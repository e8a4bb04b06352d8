#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ui/router/global_scene.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

/// How one scene id is opened.
struct SceneRoute {
  /// Answers the scene, or null when it can't be made.
  using Build = std::function<Owned<Scene>(SceneId origin)>;
  using Preload = std::function<void(PreloadList& list, SceneId origin)>;

  Build build;
  /// Runs in place of `build`, for an id that only starts something which changes the scene later.
  std::function<void()> start;
  /// Adds to the pictures of the scene's own layout, and may load other things at once.
  Preload preload;
  float fadeSeconds = 0.2f;

  SceneRoute& preloads(Preload step);
  SceneRoute& fades(float seconds);
};

/// How one pop-up id is opened.
struct PopupRoute {
  /// Answers the screen, or null when it can't be made. `father` is the node that it will be opened on, if any.
  using Build = std::function<Owned<UILayer>(const RouteArgument& argument, Node* father)>;

  Build build;
  std::function<void()> preload;
  /// Runs once the screen has its place under a father node.
  std::function<void(UILayer& screen)> afterAttach;
  int z = 0;

  PopupRoute& preloads(std::function<void()> step);
  PopupRoute& onceAttached(std::function<void(UILayer&)> step);
  PopupRoute& atZ(int order);
};

/// What the routers need to know of the server's feature switches and the player, both of which lie above them.
struct RouteSwitches {
  bool skillResist = false;  ///< "skres"
  bool teamSkills = false;   ///< "team" is on, and the player has the level for it
  bool present = false;
  bool gemFuse = false;
  bool newLeague = false;
  bool archOpen = false;
  bool serverTour = false;
  bool chargeEnabled = false;
};

/// Every screen that can be opened by id. Each feature fills in its own with an `add...Routes` function:
///
///     routes.add<WellLayer>(LayerId::Well);
///     routes.add(LayerId::Bucket, [](const RouteArgument& argument) { return
///     createScreen<BucketLayer>(argument.integer()); });
class RouteTable {
 public:
  SceneRoute& add(SceneId id, SceneRoute::Build build);
  /// A scene that holds just this screen.
  template <class Screen>
  SceneRoute& add(SceneId id) {
    return add(id, [](SceneId) { return Utility::createScene(createScreen<Screen>()); });
  }
  /// An id that opens no scene itself; the loading scene stays until `start` has led somewhere.
  void addStep(SceneId id, std::function<void()> start);

  PopupRoute& add(LayerId id, PopupRoute::Build build);
  PopupRoute& add(LayerId id, std::function<Owned<UILayer>(const RouteArgument&)> build);
  /// A pop-up whose constructor takes the whole `RouteArgument`, or else nothing.
  template <class Screen>
  PopupRoute& add(LayerId id) {
    return add(id, [](const RouteArgument& argument) {
      if constexpr (std::constructible_from<Screen, const RouteArgument&>) {
        return createScreen<Screen>(argument);
      } else {
        return createScreen<Screen>();
      }
    });
  }

  /// Null for an id without a route.
  const SceneRoute* find(SceneId id) const;
  const PopupRoute* find(LayerId id) const;
  std::vector<SceneId> sceneIds() const;
  std::vector<LayerId> layerIds() const;

  /// Asked anew whenever a switch matters. All are off until this is set.
  void readSwitchesWith(std::function<RouteSwitches()> read) { readSwitches_ = std::move(read); }
  RouteSwitches switches() const { return readSwitches_ ? readSwitches_() : RouteSwitches{}; }

 private:
  std::map<SceneId, SceneRoute> scenes_;
  std::map<LayerId, PopupRoute> popups_;
  std::function<RouteSwitches()> readSwitches_;
};

RouteTable& routeTable();
