#pragma once

#include <map>
#include <set>
#include <vector>

#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/route_table.h"

/// Notes in `built` each route that builds a screen while the tally lives, however it was opened: by id, or by a
/// screen that opens another. An id that only starts something, and builds nothing itself, is left out. The routes are
/// the running game's: end the tally before the game, and start another with the next launch.
class RouteTally {
 public:
  explicit RouteTally(std::set<sandbox::Route>& built) : built_(built) {
    for (const SceneId id : routeTable().sceneIds()) {
      if (routeTable().find(id)->build) watch(id);
    }
    for (const LayerId id : routeTable().layerIds()) watch(id);
  }
  ~RouteTally() {
    for (const auto& [id, route] : scenes_) routeTable().replace(id, route.build) = route;
    for (const auto& [id, route] : popups_) routeTable().replace(id, route.build) = route;
  }
  RouteTally(const RouteTally&) = delete;
  RouteTally& operator=(const RouteTally&) = delete;

  /// The routes that are watched and have built nothing yet.
  std::vector<sandbox::Route> unbuilt() const {
    std::vector<sandbox::Route> routes;
    for (const auto& [id, route] : scenes_) {
      if (!built_.contains(id)) routes.emplace_back(id);
    }
    for (const auto& [id, route] : popups_) {
      if (!built_.contains(id)) routes.emplace_back(id);
    }
    return routes;
  }
  std::size_t watched() const { return scenes_.size() + popups_.size(); }

 private:
  void watch(SceneId id) {
    const SceneRoute& registered = scenes_[id] = *routeTable().find(id);
    SceneRoute& watched = routeTable().replace(id, registered.build) = registered;
    watched.build = [this, id, build = registered.build](SceneId origin, const RouteArgument& argument) {
      Owned<Scene> made = build(origin, argument);
      if (made) built_.insert(id);
      return made;
    };
  }
  void watch(LayerId id) {
    const PopupRoute& registered = popups_[id] = *routeTable().find(id);
    PopupRoute& watched = routeTable().replace(id, registered.build) = registered;
    watched.build = [this, id, build = registered.build](const RouteArgument& argument, Node* father) {
      Owned<UILayer> made = build(argument, father);
      if (made) built_.insert(id);
      return made;
    };
  }

  std::set<sandbox::Route>& built_;
  std::map<SceneId, SceneRoute> scenes_;
  std::map<LayerId, PopupRoute> popups_;
};
