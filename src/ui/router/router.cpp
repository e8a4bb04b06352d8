#include "ui/router/router.h"

#include "platform/engine/scene/director.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float fadeToLoadingSeconds = 0.5f;

bool hasRoute(LayerId id) {
  if (routeTable().find(id)) return true;
  logLine("no screen for pop-up {}", static_cast<int>(id));
  return false;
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
  if (hasRoute(id)) LoadLayer::addNextLayerInCurScene({id, style, std::move(argument)});
}

void openPopupOn(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (hasRoute(id)) father.addChild(LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father}));
}

void openPopupInsteadOf(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (hasRoute(id)) father.addChild(LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, true}));
}
