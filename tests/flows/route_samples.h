#pragma once

#include <cstddef>
#include <optional>

#include "sandbox/host/shortcuts/route_preparation.h"
#include "tests/support/game/first_screens.h"

/// Readies the model for a route as the sample beside it says, and answers what the screen is then opened with.
class RouteSamples : public FirstScreens {
 protected:
  using FirstScreens::FirstScreens;

  using Opening = sandbox::PopupOpening;

  /// Answers what the scene is opened with, by the route's first sample unless another is named.
  RouteArgument prepare(SceneId id, std::size_t sample = 0) {
    return settled(sandbox::prepareRoute(driver, server, id, sample));
  }
  Opening prepare(LayerId id, std::size_t sample = 0) {
    return settled(sandbox::prepareRoute(driver, server, id, sample));
  }

 private:
  template <class Prepared>
  static Prepared settled(std::optional<Prepared> prepared) {
    EXPECT_TRUE(prepared) << "the game does not settle; on screen:\n" << sandbox::describeTree();
    return prepared.value_or(Prepared());
  }
};
