#include "ui/router/load_scene.h"

#include <fmt/format.h>

#include <vector>

#include "core/connection_hold.h"
#include "core/constants/resources.h"
#include "core/files.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/preload.h"
#include "ui/layout/layout_form.h"
#include "ui/prompt/notification_layer.h"
#include "ui/prompt/waiting_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr std::string_view tipFile = "loadtipword.plist";
constexpr Color tipColor{250, 167, 11};
/// Long enough for the fade to end and the scene before to go, so that its pictures are freed first.
constexpr float pauseBeforeLoading = 0.6f;
constexpr int animationCount = 14;
constexpr int twoPartAnimation = 2;

/// One loading scene may take over from another; the newest speaks for the game's state.
struct NewestLoadScene {
  Handle<LoadScene> scene;
  /// A loading scene or the start screen is up.
  bool loading = false;
};

bool isAboutPurchases(int tipPosition) { return tipPosition == 32 || tipPosition == 33; }

/// A box that still waits for its answer, such as the one that offers to connect again, goes on to the next scene
/// with the player rather than out with this one.
void carryBoxesOver(const Node* from, Scene& to) {
  if (!from) return;
  for (Node* child : from->children()) {
    const auto* box = dynamic_cast<const NotificationLayer*>(child);
    if (!box || box->notification().type == NotificationType::Info) continue;
    if (Node* copy = showNotification(box->notification(), &to)) copy->setTag(box->tag());
  }
}

}  // namespace

Owned<Scene> LoadScene::scene(SceneId next, SceneId origin, RouteArgument argument) {
  auto scene = make<Scene>();
  scene->addChild(createScreen<LoadScene>(next, origin, std::move(argument)));
  return scene;
}

std::string LoadScene::getTipWord() {
  const auto tips = engine::cachedPlist(std::string(folder::words).append(tipFile));
  const int count = static_cast<int>(tips->entries().size());
  if (count == 0) return {};

  const bool purchasesAllowed = routeTable().switches().chargeEnabled;
  int position = 0;
  do {
    position = Utility::getIntRandom(count);
  } while (!purchasesAllowed && isAboutPurchases(position));
  return Utility::getWordWithFile(tipFile, tips->entries()[position].key);
}

bool LoadScene::exists() { return static_cast<bool>(engine::service<NewestLoadScene>().scene); }

bool LoadScene::isLoading() { return engine::service<NewestLoadScene>().loading; }

// Once the start screen has gone, a loading scene that it opened is still up.
void LoadScene::startScreenShown(bool shown) { engine::service<NewestLoadScene>().loading = shown || exists(); }

bool LoadScene::init() {
  engine::service<NewestLoadScene>().scene = this;
  connectionHold::hold();
  engine::service<NewestLoadScene>().loading = true;
  engine::scheduler().setTimeScale(1);
  animationNumber_ = Utility::getIntRandom(1, animationCount);
  if (g_iPlayVideoState == 0) showTip();
  // What the first frame of loading parses is parsed during the pause, off the main thread.
  std::vector<std::string> parsed{Utility::getActionPath(WaitingLayer::actionFile)};
  if (const std::string layout = routeTable().layoutOf(next_); !layout.empty()) {
    parsed.push_back(Utility::getMapPath(layout));
  }
  for (const Animation& animation : animations()) parsed.push_back(Utility::getActionPath(animation.file));
  // The layouts among them are read into their forms there too.
  layout::formWhenParsedAhead();
  engine::readPlistsAhead(parsed);
  after("loading", pauseBeforeLoading, [this] { loading(); });
  return true;
}

void LoadScene::onCleanUp() {
  if (exists()) return;
  engine::service<NewestLoadScene>().loading = false;
  if (next_ != SceneId::MainLogin && next_ != SceneId::Battle) connectionHold::release();
}

void LoadScene::showTip() {
  Label* tip = addChild(
      Utility::createWord(getTipWord(), {width() - 100, 0}, engine::TextAlign::centre, font::plain, 20, tipColor));
  tip->setAnchor(anchor::centre);
  tip->setPosition(size().centre() - Point{0, 75});
}

std::vector<LoadScene::Animation> LoadScene::animations() const {
  const bool toServerTour =
      next_ == SceneId::TourServer && origin_ == SceneId::Home && routeTable().switches().serverTour;
  std::vector<Animation> shown{
      {toServerTour ? "home-kffc-loading.act" : fmt::format("loadingAtt-{}.act", animationNumber_), 50}};
  if (animationNumber_ == twoPartAnimation) shown.push_back({"loadingAtt-2-2.act", 70});
  return shown;
}

// The animation's pictures are read on a decoder thread, and it starts once they are in.
void LoadScene::showAnimation() {
  std::vector<std::string> files;
  for (const Animation& animation : animations()) {
    Utility::loadActRes(animation.file);
    Utility::mergeVector(files, ActionSprite::pictureFiles(animation.file));
  }
  if (files.empty()) return playAnimations();
  unreadAnimationPictures_ = files.size();
  engine::textureCache().readAheadAsync(files, guard([this](auto) {
                                          if (--unreadAnimationPictures_ == 0) playAnimations();
                                        }));
}

void LoadScene::playAnimations() {
  for (const Animation& animation : animations()) {
    ActionSprite* sprite = addChild(ActionSprite::spriteWithActionFile(animation.file, false));
    sprite->setPosition(size().centre() + Point{0, animation.aboveCentre});
    sprite->playAni(PlayMode::Loop);
  }
}

void LoadScene::loading() {
  showAnimation();
  // This frame names what is to be read; the frames after it parse and list it.
  preload_.deferAdding(true);
  preload_.addLayout(routeTable().layoutOf(next_));
  // The mark that any screen shows while it waits for an answer, which most ask for as they open.
  preload_.addActionFile(WaitingLayer::actionFile);
  if (const SceneRoute* route = routeTable().find(next_); route && route->preload)
    route->preload(preload_, origin_, argument_);
  preload_.deferAdding(false);
  preparing();
}

// What the route left to later frames goes a share a frame, from the next one on.
void LoadScene::preparing() {
  if (!preload_.hasSteps()) {
    formLayouts();
    return loadingSheetImages(0);
  }
  everyFrame("preparing", [this] {
    if (!preload_.runStep()) return;
    unschedule("preparing");
    formLayouts();
    loadingSheetImages(0);
  });
}

// The layouts that the route listed are read into their forms from the frame after its steps, one a frame, while the
// pictures are read; the scene is built in a frame after the last.
void LoadScene::formLayouts() {
  everyFrame("forming", [this] {
    if (preload_.formLayouts()) unschedule("forming");
  });
}

// A large layout's tree takes the frame before its scene's.
void LoadScene::buildOnceFormed() {
  everyFrame("building", [this, treeAsked = false]() mutable {
    if (!preload_.formLayouts()) return;
    if (!std::exchange(treeAsked, true)) {
      const std::string layout = routeTable().layoutOf(next_);
      if (isWorthBuildingAhead(layout)) {
        tree_.emplace(layout);
        return;
      }
    }
    unschedule("building");
    loadingEnd();
  });
}

// A sheet a frame: its picture is read on a decoder thread, and its frames are taken from its description once it is
// in, in the order of the list, so that of two frames of one name the first sheet's stays.
void LoadScene::loadingSheetImages(std::size_t from) {
  const auto& sheets = preload_.sheets();
  // A figure's sheet describes a hundred frames or so: the parsing thread reads them while the pictures are decoded.
  if (from == 0) {
    std::vector<std::string> described;
    for (const std::string& sheet : sheets)
      described.push_back(Utility::imageSheetPath(Utility::replaceString(sheet, ".png", ".plist")));
    engine::readPlistsAhead(described);
  }
  for (std::size_t i = from; i < sheets.size(); ++i) {
    const std::string path = Utility::getImagePath(sheets[i]);
    if (!Utility::isExistFile(path)) {
      readSheet(i);
      continue;
    }
    engine::textureCache().loadAsync(Utility::findResource(folder::language, path), guard([this, i](auto) {
                                       readSheet(i);
                                       loadingSheetImages(i + 1);
                                     }));
    return;
  }
  loadingCallBack();
}

void LoadScene::readSheet(std::size_t index) {
  Utility::loadImageSheet(Utility::replaceString(preload_.sheets()[index], ".png", ".plist"));
}

// All are asked for at once: the reader still takes them one after another, but none waits for a frame between.
void LoadScene::loadingCallBack() {
  const std::vector<std::string> paths = preload_.imageFiles();
  // The scene is built in a frame of its own, not in the one that takes in the last of its pictures.
  if (paths.empty()) return buildOnceFormed();
  unreadImages_ = paths.size();
  engine::textureCache().readAheadAsync(paths, guard([this](auto) {
                                          if (--unreadImages_ == 0) buildOnceFormed();
                                        }));
}

void LoadScene::loadingEnd() {
  // Whoever asked for another scene meanwhile, as a lost connection does, has the last word.
  if (engine::service<NewestLoadScene>().scene != this) return;

  const SceneRoute* route = routeTable().find(next_);
  if (route && route->start) return route->start();
  if (tree_) tree_->offer();
  built_ = route ? route->build(origin_, argument_) : nullptr;
  tree_.reset();
  if (!built_) return fallBack();
  // The loading animation goes on until the scene's pictures are ready to draw.
  if (isReadyToShow(*built_, 0)) return show(route->fadeSeconds);
  everyFrame("showing", [this, fadeSeconds = route->fadeSeconds, waited = 0.f](float seconds) mutable {
    if (isReadyToShow(*built_, waited += seconds)) show(fadeSeconds);
  });
}

void LoadScene::show(float fadeSeconds) {
  unschedule("showing");
  if (engine::service<NewestLoadScene>().scene != this) return;
  carryBoxesOver(parent(), *built_);
  engine::director().replaceScene(std::move(built_), fadeSeconds);
}

void LoadScene::fallBack() {
  logLine("scene {} could not be built", static_cast<int>(next_));
  // The origin is opened again with nothing, which a scene that wants an argument refuses.
  const SceneRoute* back = routeTable().find(origin_);
  const bool canGoBack = origin_ != next_ && origin_ != SceneId::Battle && back && !(back->wants && back->wants->tag);
  if (canGoBack) {
    openScene(origin_);
  } else if (next_ != SceneId::Home) {
    openScene(SceneId::Home);
  }
}
