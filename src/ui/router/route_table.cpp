/*
 * Fills and answers the table that maps ids to the way their screens open. Adding a route returns
 * a reference to its entry in a map, and the chained setters write into that entry, which stays in
 * place as other routes are added. Routers later look a route up by id, while layout files are
 * worked out on request from the switches as they stand then. A pop-up's read-ahead is queued as
 * steps from the same entries.
 */
#include "ui/router/route_table.h"

#include <cassert>

#include "core/checked.h"
#include "platform/engine/base/service.h"

namespace {

// Ascending by id, since a map is walked in key order.
template <class Id, class Route>
std::vector<Id> idsOf(const std::map<Id, Route>& routes) {
  std::vector<Id> ids;
  for (const auto& [id, route] : routes) ids.push_back(id);
  return ids;
}

// Copies the text into the closure, as the route may outlive what the view points to.
LayoutChoice fixed(std::string_view file) {
  return [file = std::string(file)](const RouteSwitches&) { return file; };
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

SceneRoute& SceneRoute::layout(std::string_view file) { return layout(fixed(file)); }

SceneRoute& SceneRoute::layout(LayoutChoice choose) {
  layoutFile = std::move(choose);
  return *this;
}

// With nothing declared, `count()` still gives 1, so `at(0)` tests 0 < 0 and answers the shared
// empty sample. A reference to a declared one lasts until the next `sample` call may move the
// vector.
const RouteSample& SweepSamples::at(std::size_t index) const {
  static const RouteSample none;
  return index < declared.size() ? declared[index] : none;
}

SceneRoute& SceneRoute::sample(RouteSample given) {
  sweepSamples.declared.push_back(std::move(given));
  return *this;
}

PopupRoute& PopupRoute::preloads(std::function<void()> step) {
  preload = std::move(step);
  return *this;
}

PopupRoute& PopupRoute::readsAhead(std::function<void(PreloadList&)> add) {
  return readsAhead([add = std::move(add)](PreloadList& list, const RouteArgument&) { add(list); });
}

// The other two forms end here. A later call takes the place of an earlier one, where `sample`
// adds up.
PopupRoute& PopupRoute::readsAhead(std::function<void(PreloadList&, const RouteArgument&)> add) {
  readAhead = std::move(add);
  return *this;
}

PopupRoute& PopupRoute::readsAhead(std::initializer_list<LayoutId> rows) {
  // The rows are copied because an initializer list's array does not outlive the call. Their
  // layouts are looked up when the step runs, so the switches of that moment count.
  return readsAhead([rows = std::vector<LayoutId>(rows)](PreloadList& list) {
    for (const LayoutId row : rows) list.addLayout(routeTable().layoutOf(row));
  });
}

PopupRoute& PopupRoute::onceAttached(std::function<void(UILayer&)> step) {
  afterAttach = std::move(step);
  return *this;
}

PopupRoute& PopupRoute::atZ(int order) {
  z = order;
  return *this;
}

PopupRoute& PopupRoute::layout(std::string_view file) { return layout(fixed(file)); }

PopupRoute& PopupRoute::layout(LayoutChoice choose) {
  layoutFile = std::move(choose);
  return *this;
}

PopupRoute& PopupRoute::sample(RouteSample given) {
  sweepSamples.declared.push_back(std::move(given));
  return *this;
}

SceneRoute& RouteTable::add(SceneId id, SceneRoute::PlainBuild build) {
  assert(!scenes_.contains(id) && "a scene id has one route");
  SceneRoute& route = replace(id, std::move(build));
  // `replace` leaves `wants` unset, which would let any argument through; a type without a tag
  // admits none. The templates that take an argument overwrite this afterwards.
  route.wants = ArgumentType{};
  return route;
}

void RouteTable::addStep(SceneId id, std::function<void()> start) {
  assert(!scenes_.contains(id) && "a scene id has one route");
  // `wants` stays unset, so the router's check accepts any argument for this id.
  scenes_[id] = {.start = std::move(start)};
}

void RouteTable::addSceneBelow(SceneId id, SceneId below) {
  assert(!scenes_.contains(id) && "a scene id has one route");
  // `openScene` follows `below` once, then checks the argument against that scene's own route.
  scenes_[id] = {.below = below};
}

PopupRoute& RouteTable::add(LayerId id, PopupRoute::Build build) {
  assert(!popups_.contains(id) && "a pop-up id has one route");
  PopupRoute& route = replace(id, std::move(build));
  route.wants = ArgumentType{};
  return route;
}

void RouteTable::addLayout(LayoutId id, LayoutChoice choose) {
  assert(!layouts_.contains(id) && "a layout id names one layout");
  layouts_[id] = std::move(choose);
}

SceneRoute& RouteTable::replace(SceneId id, SceneRoute::Build build) {
  SceneRoute& route = scenes_[id];
  // The new route is complete before it is assigned, so the layout and samples can be read from
  // the old one. Everything else, such as `wants`, the preload and the fade, returns to its
  // default.
  return route = {.build = std::move(build), .layoutFile = route.layoutFile, .sweepSamples = route.sweepSamples};
}

SceneRoute& RouteTable::replace(SceneId id, SceneRoute::PlainBuild build) {
  // Wrapping an empty function would give a build that looks set but throws when called.
  if (!build) return replace(id, SceneRoute::Build{});
  return replace(id, [build = std::move(build)](SceneId origin, const RouteArgument&) { return build(origin); });
}

PopupRoute& RouteTable::replace(LayerId id, PopupRoute::Build build) {
  PopupRoute& route = popups_[id];
  return route = {.build = std::move(build), .layoutFile = route.layoutFile, .sweepSamples = route.sweepSamples};
}

PopupRoute& RouteTable::replace(LayerId id, std::function<Owned<UILayer>(const RouteArgument&)> build) {
  return replace(id, [build = std::move(build)](const RouteArgument& argument, Node*) { return build(argument); });
}

const SceneRoute* RouteTable::find(SceneId id) const { return findAt(scenes_, id); }

const PopupRoute* RouteTable::find(LayerId id) const { return findAt(popups_, id); }

std::vector<SceneId> RouteTable::sceneIds() const { return idsOf(scenes_); }

std::vector<LayerId> RouteTable::layerIds() const { return idsOf(popups_); }

std::string RouteTable::layoutOf(SceneId id) const {
  const SceneRoute* route = find(id);
  return route && route->layoutFile ? route->layoutFile(switches()) : std::string();
}

std::string RouteTable::layoutOf(LayerId id) const {
  const PopupRoute* route = find(id);
  return route && route->layoutFile ? route->layoutFile(switches()) : std::string();
}

std::string RouteTable::layoutOf(LayoutId id) const {
  const LayoutChoice* named = findAt(layouts_, id);
  return named && *named ? (*named)(switches()) : std::string();
}

RouteTable& routeTable() { return engine::service<RouteTable>(); }

void preloadPopupSteps(PreloadList& list, LayerId popup, RouteArgument argument) {
  PreloadList::parseAhead({routeTable().layoutOf(popup)}, {});
  // Asks for the layout again as the step runs. The steps hold `list` by reference, so it must
  // outlive them.
  list.addStep([&list, popup] {
    list.addLayout(routeTable().layoutOf(popup));
    return true;
  });
  if (const PopupRoute* route = routeTable().find(popup); route && route->readAhead) {
    list.addStep([&list, route, argument = std::move(argument)] {
      route->readAhead(list, argument);
      return true;
    });
  }
}
