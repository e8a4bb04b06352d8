#pragma once

#include <string_view>
#include <vector>

#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// What the two sign-in scenes share: the music, the night sky and the parade of costumes that crosses it.
class SignInScreen : public UILayer {
 public:
  /// The parade's tiles and its walkers' poses.
  static void preload(PreloadList& list);

 protected:
  struct Parade {
    float scale;
    /// Draws `count` different costume indices below `bound`.
    std::vector<int> (*drawCostumes)(int bound, int count);
  };

  bool initSignIn(SceneId id, std::string_view layoutFile, Parade parade);
  void onCleanUp() override;

 private:
  void stretchSky();
  void lineUp(Parade parade);
  void march();

  std::vector<Sprite*> tiles_;
  float rowWidth_ = 0;
};
