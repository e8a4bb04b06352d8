#include "ui/router/load_layer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/action/actions.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"
#include "ui/prompt/wait_layer.h"
#include "ui/router/route_table.h"

namespace {

constexpr std::string_view waitName = "loading";
constexpr Color4 dimColor{0, 0, 0, 179};
/// Longer than any pop-up takes to come in.
constexpr float longestOpening = 1;
/// After that, the pictures that are still being read are read by the frames that draw them.
constexpr float longestReading = 0.25f;

struct PendingOpenings {
  int count = 0;
};

/// The loaders that are at work, and the pop-ups that they built, by the father that they are on; a pop-up of the
/// scene itself has none, and belongs to the scene that it is in.
struct Openings {
  struct Opening {
    LayerId id;
    Handle<Node> father;
    Handle<Node> loader;
    Handle<UILayer> popup;

    bool isOn(const Node& node) const {
      if (father) return father == &node;
      const Node* top = loader ? loader.get() : popup.get();
      while (top->parent()) top = top->parent();
      return top == &node;
    }
  };

  /// Those whose loader or pop-up is still there; the rest are forgotten.
  std::vector<Opening>& live() {
    std::erase_if(all, [](const Opening& each) { return !each.loader && !each.popup; });
    return all;
  }

  std::vector<Opening> all;
};

bool isMoving(const Node& node) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (step->actionCount() > 0) return true;
  }
  return false;
}

void popUp(Node& holder) {
  holder.setScale(0);
  holder.runAction(act::ease(
      Ease::backOut, act::sequence(act::scaleTo(0.25f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1))));
}

void dropIn(Node& popup) {
  const float fall = engine::winSize().height;
  popup.setY(popup.y() + fall);
  popup.runAction(act::sequence(act::easeOut(act::moveBy(0.3f, {0, -fall}), 0.15f), act::moveBy(0.1f, {0, 5}),
                                act::moveBy(0.1f, {0, -5}), act::moveBy(0.05f, {0, 3}), act::moveBy(0.05f, {0, -3})));
}

/// Answers the node to attach: the pop-up itself, or the dim layer around it, which then closes with it.
Owned<Node> dress(Owned<UILayer> popup, PopupOpenStyle style) {
  if (style == PopupOpenStyle::Plain) return popup;
  auto dim = ColorLayer::create(dimColor);
  Layer* holder = dim->addChild(make<Layer>());
  popup->setParentNode(dim.get());
  if (style == PopupOpenStyle::Pop) popUp(*holder);
  if (style == PopupOpenStyle::Drop) dropIn(*popup);
  holder->addChild(std::move(popup));
  return dim;
}

}  // namespace

Owned<LoadLayer> LoadLayer::layerWithNextLayer(Request request) { return createScreen<LoadLayer>(std::move(request)); }

void LoadLayer::addNextLayerInCurScene(Request request) {
  if (Scene* scene = engine::director().runningScene()) scene->addChild(layerWithNextLayer(std::move(request)));
}

/// The pop-ups whose pictures a loading scene has read for the loader that its scene opens.
struct PicturesRead {
  std::vector<LayerId> ids;
};

void LoadLayer::picturesReadFor(LayerId id) { engine::service<PicturesRead>().ids.push_back(id); }

bool LoadLayer::anyPending() { return engine::service<PendingOpenings>().count > 0; }

namespace {

/// Those of that id on the father that are on their way, or open.
std::vector<Openings::Opening> openingsOn(const Node& father, LayerId id) {
  std::vector<Openings::Opening> found;
  for (const Openings::Opening& each : engine::service<Openings>().live()) {
    const bool onStage = each.loader || each.popup->onStage();
    if (each.id == id && onStage && each.isOn(father)) found.push_back(each);
  }
  return found;
}

}  // namespace

bool LoadLayer::isOpenOn(const Node& father, LayerId id) { return !openingsOn(father, id).empty(); }

void LoadLayer::closeOn(const Node& father, LayerId id) {
  for (const Openings::Opening& each : openingsOn(father, id)) {
    if (each.popup) each.popup->handleClose();
    if (each.loader) each.loader->removeFromParent();
  }
}

// Its loader hangs from the father until the pop-up is shown, and then goes with the father.
bool LoadLayer::isReplacing(const Node& father) {
  return std::ranges::any_of(father.children(), [](const Node* child) {
    const auto* loader = dynamic_cast<const LoadLayer*>(child);
    return loader && loader->alive() && loader->request_.place == Place::InsteadOfFather;
  });
}

bool LoadLayer::init() {
  ++engine::service<PendingOpenings>().count;
  engine::service<Openings>().live().push_back({request_.id, request_.father, this, nullptr});
  Utility::addWaitLayer(waitName);
  // The next frame lists the layout's pictures from the parsed file, and what the route reads ahead, whose files are
  // parsed meanwhile too.
  PreloadList::parseAhead({routeTable().layoutOf(request_.id)}, {});
  nameWhatIsReadAhead();
  everyFrame("loading", [this](float seconds) { waitForFather(seconds); });
  return true;
}

void LoadLayer::nameWhatIsReadAhead() {
  std::vector<LayerId>& read = engine::service<PicturesRead>().ids;
  if (const auto found = std::ranges::find(read, request_.id); found != read.end()) {
    read.erase(found);
    picturesAsked_ = true;
    return;
  }
  if (const PopupRoute* route = routeTable().find(request_.id); route && route->readAhead) {
    pictures_.deferAdding(true);
    route->readAhead(pictures_, request_.argument);
    pictures_.deferAdding(false);
  }
}

// What the route's read-ahead leaves to later frames goes a step a frame from the next one on, and the pictures are
// asked for once the last has run, as a loading scene does.
void LoadLayer::readPictures() {
  if (picturesAsked_) return;
  pictures_.addLayout(routeTable().layoutOf(request_.id));
  if (pictures_.addHeldBack()) askForPictures();
}

// They are decoded on other threads while the father comes to rest, and the screen finds them in the texture cache;
// a sheet's frames are taken from its description when the screen loads it.
void LoadLayer::askForPictures() {
  picturesAsked_ = true;
  const std::vector<std::string> paths = pictures_.filesWithSheets();
  unreadPictures_ = paths.size();
  engine::textureCache().readAheadAsync(paths, guard([this](auto) {
                                          if (--unreadPictures_ == 0)
                                            lastPictureFrame_ = engine::director().frameCount();
                                        }));
}

// The pop-up is placed in its father's space once. A father that still drops or grows into place, as a pop-up does,
// would carry it off by as far as the father had still to go, and leave it out of sight, taking every touch.
void LoadLayer::waitForFather(float seconds) {
  // Reading the layout's list, for a layout that no screen has read yet, is a frame's work of its own, and that frame
  // may be the one that opened the pop-up: the pop-up is built in a later one.
  if (!listed_) {
    listed_ = true;
    return readPictures();
  }
  waited_ += seconds;
  // A frame that runs a step has had its share of work; the one that runs the last asks for the pictures.
  if (!picturesAsked_) {
    if (pictures_.runStep()) askForPictures();
    return;
  }
  reading_ += seconds;
  // The frames that wait read the layouts into their forms; one that reads one builds nothing.
  const bool formed = pictures_.formLayouts();
  const bool inFathersSpace = request_.place == Place::OnFather && request_.father;
  if (inFathersSpace && isMoving(*request_.father) && waited_ < longestOpening) return;
  if (unreadPictures_ > 0 && reading_ < longestReading) return;
  if (unreadPictures_ == 0 && lastPictureFrame_ == engine::director().frameCount()) return;
  if (!formed || buildTreeAhead()) return;
  unschedule("loading");
  loading();
}

// A large layout's tree takes the frame before its screen's, from what the route loads first.
bool LoadLayer::buildTreeAhead() {
  if (treeAsked_) return false;
  treeAsked_ = true;
  const std::string layout = routeTable().layoutOf(request_.id);
  if (!isWorthBuildingAhead(layout)) return false;
  runPreload();
  tree_.emplace(layout);
  return true;
}

void LoadLayer::runPreload() {
  if (std::exchange(preloaded_, true)) return;
  if (const PopupRoute* route = routeTable().find(request_.id); route && route->preload) route->preload();
}

// However the loader goes, with a pop-up, without one or with its father, it must not leave touches blocked, nor a
// pop-up hidden.
void LoadLayer::onCleanUp() {
  Utility::removeWaitLayer(waitName);
  --engine::service<PendingOpenings>().count;
  if (hidden_) hidden_->setVisible(true);
}

// The screen that replaces its father is built with the screen that the father was opened over, which the pop-up may
// cover in its turn.
void LoadLayer::loading() {
  const PopupRoute& route = *routeTable().find(request_.id);
  runPreload();
  const bool replacing = request_.place == Place::InsteadOfFather;
  const auto* replaced = dynamic_cast<const UILayer*>(request_.father.get());
  Node* father = !replacing ? request_.father.get() : replaced ? replaced->father() : nullptr;
  if (tree_) tree_->offer();
  Owned<UILayer> built = route.build(request_.argument, father);
  tree_.reset();
  if (!built) logLine("pop-up {} could not be built", static_cast<int>(request_.id));
  // Building may have closed the father, and this loader with it.
  const Handle<Scene> scene = engine::director().runningScene();
  if (!built || !alive() || (replacing && !scene)) return removeFromParent();
  popup_ = built.get();
  for (Openings::Opening& each : engine::service<Openings>().all) {
    if (each.loader == this) each.popup = popup_;
  }
  Owned<Node> top = dress(std::move(built), request_.style);
  top->setZ(route.z);
  Node& placed = *top;
  if (replacing) {
    scene->addChild(std::move(top));
  } else {
    attach(std::move(top));
    if (popup_ && request_.father && route.afterAttach) route.afterAttach(*popup_);
  }
  showWhenReady(placed);
}

// It waits in its place, hidden, where it can close itself as ever.
void LoadLayer::showWhenReady(Node& top) {
  // One that hid itself in building shows itself when it will.
  if (!top.visible() || isReadyToShow(top, 0)) return show();
  top.setVisible(false);
  hidden_ = &top;
  everyFrame("showing", [this, waited = 0.f](float seconds) mutable {
    if (!hidden_) return removeFromParent();
    if (isReadyToShow(*hidden_, waited += seconds)) show();
  });
}

void LoadLayer::show() {
  unschedule("showing");
  const Handle<Node> top = std::exchange(hidden_, nullptr);
  if (top) top->setVisible(true);
  if (request_.place != Place::InsteadOfFather) return removeFromParent();
  // This loader goes with the screen that it replaces, which shows what it covered as it goes.
  if (request_.father) request_.father->removeFromParent();
  if (popup_ && popup_->coversItsFather()) popup_->coverFather();
}

void LoadLayer::attach(Owned<Node> top) {
  // A scene is out of place only while it shakes, which must not leave the pop-up displaced for good.
  if (request_.place == Place::OnFather && request_.father) {
    top->setPosition(request_.father->toLocal(top->position()));
  }
  parent()->addChild(std::move(top));
}
