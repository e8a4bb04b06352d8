#pragma once

#include <optional>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"
#include "startup/update/update_res_file.h"

/// The first scene after the film: the logos, then the expansion file, then the resource update, then the game.
class StartLayer : public Layer {
 public:
  static Owned<Scene> scene();

  bool init();

 protected:
  void onCleanUp() override;

 private:
  void showLogo(int number);

  void checkExpansionFile();
  void showUnpacked(int percent);
  void uncompObbComplete(bool succeeded);

  void verUpdate();
  void updateResFileComplete();
  static void enterMainGameView();

  /// There while the expansion file is being unpacked.
  Handle<Progress> progressBar_;
  std::optional<UpdateResFile> updater_;
};
