#include "ui/router/route_table.h"

#include "core/checked.h"
#include "platform/engine/base/service.h"

namespace {

template <class Id, class Route>
std::vector<Id> idsOf(const std::map<Id, Route>& routes) {
  std::vector<Id> ids;
  for (const auto& [id, route] : routes) ids.push_back(id);
  return ids;
}

}  // namespace

SceneRoute& SceneRoute::preloads(Preload step) {
  preload = std::move(step);
  return *this;
}

SceneRoute& SceneRoute::fades(float seconds) {
  fadeSeconds = seconds;
  return *this;
}

PopupRoute& PopupRoute::preloads(std::function<void()> step) {
  preload = std::move(step);
  return *this;
}

PopupRoute& PopupRoute::onceAttached(std::function<void(UILayer&)> step) {
  afterAttach = std::move(step);
  return *this;
}

PopupRoute& PopupRoute::atZ(int order) {
  z = order;
  return *this;
}

SceneRoute& RouteTable::add(SceneId id, SceneRoute::Build build) { return scenes_[id] = {.build = std::move(build)}; }

void RouteTable::addStep(SceneId id, std::function<void()> start) { scenes_[id] = {.start = std::move(start)}; }

PopupRoute& RouteTable::add(LayerId id, PopupRoute::Build build) { return popups_[id] = {.build = std::move(build)}; }

PopupRoute& RouteTable::add(LayerId id, std::function<Owned<UILayer>(const RouteArgument&)> build) {
  return add(id, [build = std::move(build)](const RouteArgument& argument, Node*) { return build(argument); });
}

const SceneRoute* RouteTable::find(SceneId id) const { return findAt(scenes_, id); }

const PopupRoute* RouteTable::find(LayerId id) const { return findAt(popups_, id); }

std::vector<SceneId> RouteTable::sceneIds() const { return idsOf(scenes_); }

std::vector<LayerId> RouteTable::layerIds() const { return idsOf(popups_); }

RouteTable& routeTable() { return engine::service<RouteTable>(); }
