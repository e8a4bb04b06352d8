#pragma once

#include "core/engine_names.h"
#include "platform/engine/scene/scene.h"

/// The scene around every screen that the router opens. When it goes, so do the pictures that nothing shows any more.
class GlobalScene : public Scene {
 protected:
  void onCleanUp() override;
};

namespace Utility {

/// Drops the pictures that nothing shows once this frame is over.
void dropUnusedPictures();

/// A `GlobalScene` that holds the screen; null without one.
Owned<Scene> createScene(Owned<Node> screen);

}  // namespace Utility
