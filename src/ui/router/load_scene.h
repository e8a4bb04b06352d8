#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"
#include "platform/engine/scene/scene.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"

/// What shows between two scenes: a tip and an animation, while the next scene's pictures are read in the background,
/// and then, once it is built, made ready to draw. Screens use router.h.
class LoadScene : public Layer {
 public:
  static Owned<Scene> scene(SceneId next, SceneId origin, RouteArgument argument);
  static std::string getTipWord();
  static bool exists();
  /// A loading scene or the start screen is up, for whoever waits for the game to settle.
  static bool isLoading();
  /// For the start screen, which counts as a loading scene while it is up.
  static void startScreenShown(bool shown);

  LoadScene(SceneId next, SceneId origin, RouteArgument argument)
      : next_(next), origin_(origin), argument_(std::move(argument)) {}
  bool init();

 protected:
  void onCleanUp() override;

 private:
  void showTip();
  struct Animation {
    std::string file;
    float aboveCentre;
  };
  std::vector<Animation> animations() const;
  void showAnimation();
  void playAnimations();

  void loading();
  void preparing();
  void formLayouts();
  void buildOnceFormed();
  void loadingSheetImages(std::size_t from);
  void readSheet(std::size_t index);
  void loadingCallBack();
  void loadingEnd();
  void show(float fadeSeconds);
  void fallBack();

  SceneId next_;
  SceneId origin_;
  RouteArgument argument_;
  int animationNumber_ = 0;
  PreloadList preload_;
  std::size_t unreadImages_ = 0;
  std::size_t unreadAnimationPictures_ = 0;
  std::optional<TreeBuiltAhead> tree_;
  /// The next scene, while its pictures are made ready.
  Owned<Scene> built_;
};
