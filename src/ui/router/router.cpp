#include "ui/router/router.h"

#include <fmt/format.h>

#include "platform/engine/scene/director.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/route_table.h"

namespace {

constexpr float fadeToLoadingSeconds = 0.5f;

/// Why the id's route does not take what the opener hands over, logged; empty when it does. `what` names the route.
template <class Id>
std::string refusalOf(Id id, const RouteArgument& argument, std::string_view what) {
  const auto* route = routeTable().find(id);
  std::string refusal;
  if (!route) {
    refusal = fmt::format("no screen for {} {}", what, static_cast<int>(id));
  } else if (route->wants && !argument.is(*route->wants)) {
    refusal = fmt::format("{} {} wants {}", what, static_cast<int>(id), route->wants->name);
  }
  if (!refusal.empty()) logLine("{}", refusal);
  return refusal;
}

bool canOpen(LayerId id, const RouteArgument& argument) { return refusalOf(id, argument, "pop-up").empty(); }

/// Set while scenes are held.
std::function<void(const SceneRequest&)>& heldScenes() {
  static std::function<void(const SceneRequest&)> heard;
  return heard;
}

/// The top of the tree that the node is in.
Node& rootOf(Node& node) {
  Node* top = &node;
  while (top->parent()) top = top->parent();
  return *top;
}

}  // namespace

void openScene(SceneId next, SceneId origin, RouteArgument argument) {
  if (const SceneRoute* route = routeTable().find(next); route && route->below) next = *route->below;
  const auto& held = heldScenes();
  if (std::string refusal = refusalOf(next, argument, "scene"); !refusal.empty()) {
    // Any other scene can simply stay, but a battle that is over has no other way out.
    if (origin != SceneId::Battle) {
      if (held) held({next, origin, argument.typeName(), std::move(refusal)});
      return;
    }
    next = SceneId::Home;
    argument = {};
  }
  if (held) return held({next, origin, argument.typeName()});
  engine::director().replaceScene(LoadScene::scene(next, origin, std::move(argument)), fadeToLoadingSeconds);
}

void openPopup(LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (canOpen(id, argument)) LoadLayer::addNextLayerInCurScene({id, style, std::move(argument)});
}

void openPopupOn(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!canOpen(id, argument)) return;
  father.addChild(LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::OnFather}));
}

bool isPopupOpenOn(const Node& father, LayerId id) { return LoadLayer::isOpenOn(father, id); }

void openPopupOverOnce(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!isPopupOpenOn(father, id)) openPopupOver(father, id, style, std::move(argument));
}

void closePopupsOn(const Node& father, LayerId id) { LoadLayer::closeOn(father, id); }

void openPopupOnAnew(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  closePopupsOn(father, id);
  openPopupOn(father, id, style, std::move(argument));
}

void openPopupOver(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (!canOpen(id, argument)) return;
  rootOf(father).addChild(
      LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::BesideFather}));
}

// A screen goes once: what asks for its place again while the first comes, as an answer that comes again, is too late.
void openPopupInsteadOf(Node& father, LayerId id, PopupOpenStyle style, RouteArgument argument) {
  if (LoadLayer::isReplacing(father) || !canOpen(id, argument)) return;
  father.addChild(
      LoadLayer::layerWithNextLayer({id, style, std::move(argument), &father, LoadLayer::Place::InsteadOfFather}));
}

SceneHold::SceneHold(std::function<void(const SceneRequest&)> heard)
    : earlier_(std::exchange(heldScenes(), std::move(heard))) {}

SceneHold::~SceneHold() { heldScenes() = std::move(earlier_); }
