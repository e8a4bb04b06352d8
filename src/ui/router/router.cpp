#include "ui/router/router.h"

#include "platform/engine/scene/director.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float fadeToLoadingSeconds = 0.5f;

bool canOpen(LayerId id, const RouteArgument& argument) {
  const PopupRoute* route = routeTable().find(id);
  if (!route) {
    logLine("no screen for pop-up {}", static_cast<int>(id));
    return false;
  }
  if (route->wants && !argument.is(*route->wants)) {
    logLine("pop-up {} wants {}", static_cast<int>(id), route->wants->name);
    return false;
  }
  return true;
}

/// The top of the tree that the node is in.
Node& rootOf(Node& node) {
  Node* top = &node;
  while (top->parent()) top = top->parent();
  return *top;
}

}  // namespace

void openScene(SceneId next, SceneId origin) {
  if (!routeTable().find(next)) {
    logLine("no screen for scene {}", static_cast<int>(next));
    // Any other scene can simply stay, but a battle that is over has no other way out.
    if (origin != SceneId::Battle) return;
    next = SceneId::Home;
  }
  engine::director().replaceScene(LoadScene::scene(next, origin), fadeToLoadingSeconds);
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
