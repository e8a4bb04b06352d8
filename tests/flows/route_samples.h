#pragma once

#include "tests/support/game/first_screens.h"

/// What a screen needs before it can open: something in the model, an argument, or the screen that it belongs to.
/// Most need nothing, and have no entry.
class RouteSamples : public FirstScreens {
 protected:
  using FirstScreens::FirstScreens;

  void prepare(SceneId id);
  RouteArgument prepare(LayerId id);

 private:
  /// Opens a pop-up that another one hangs from, and answers it.
  Node* opened(LayerId id);
};
