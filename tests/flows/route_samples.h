#pragma once

#include "tests/support/game/first_screens.h"
#include "ui/router/route_table.h"

/// Readies the model for a route as the sample beside it says, and answers what the screen is then opened with.
class RouteSamples : public FirstScreens {
 protected:
  using FirstScreens::FirstScreens;

  struct Opening {
    RouteArgument argument;
    /// The screen that it is opened on; the scene for none.
    Node* father = nullptr;
  };

  /// Answers what the scene is opened with.
  RouteArgument prepare(SceneId id);
  Opening prepare(LayerId id);

 private:
  void hear(const RouteSample& sample);
  /// Opens a pop-up that another one hangs from, and answers it.
  Node* opened(LayerId id);
};
