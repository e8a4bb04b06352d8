#include "ui/router/router.h"

#include "platform/engine/scene/director.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float fadeToLoadingSeconds = 0.5f;

/// Whether the route takes what the opener hands over; `what` names the route for the log.
template <class Route>
bool takes(const Route& route, const RouteArgument& argument, std::string_view what, int id) {
  if (route.wants && !argument.is(*route.wants)) {
    logLine("{} {} wants {}", what, id, route.wants->name);
    return false;
  }
  return true;
}

bool canOpen(LayerId id, const RouteArgument& argument) {
  const PopupRoute* route = routeTable().find(id);
  if (!route) {
    logLine("no screen for pop-up {}", static_cast<int>(id));
    return false;
  }
  return takes(*route, argument, "pop-up", static_cast<int>(id));
}

/// The top of the tree that the node is in.
Node& rootOf(Node& node) {
  Node* top = &node;
  while (top->parent()) top = top->parent();
  return *top;
}

}  // namespace

void openScene(SceneId next, SceneId origin, RouteArgument argument) {
  const SceneRoute* route = routeTable().find(next);
  if (route && route->below) {
    next = *route->below;
    route = routeTable().find(next);
  }
  if (!route) logLine("no screen for scene {}", static_cast<int>(next));
  if (!route || !takes(*route, argument, "scene", static_cast<int>(next))) {
    // Any other scene can simply stay, but a battle that is over has no other way out.
    if (origin != SceneId::Battle) return;
    next = SceneId::Home;
    argument = {};
  }
  engine::director().replaceScene(LoadScene::scene(next, origin, std::move(argument)), fadeToLoadingSeconds);
}

void openPopup(LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (canOpen(id, argument)) LoadLayer::addNextLayerInCurScene({id, style, std::move(argument)});
}

void openPopupOn(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!canOpen(id, argument)) return;
  father.addChild(LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::OnFather}));
}

void openPopupOver(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!canOpen(id, argument)) return;
  rootOf(father).addChild(
      LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::BesideFather}));
}

void openPopupInsteadOf(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!canOpen(id, argument)) return;
  father.addChild(
      LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::InsteadOfFather}));
}
