// Every id that the game declares leads somewhere: a scene or a pop-up to its screen, a scene that names a pop-up to
// the scene below it, a layout to its file. An id joins these tests by being declared.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/routes.h"
#include "ui/router/route_table.h"

namespace {

class RouteTableOfTheGame : public testing::Test {
 protected:
  RouteTableOfTheGame() { addAllRoutes(table); }

  RouteTable table;
};

bool opensSomething(const SceneRoute& route) { return route.build || route.start; }

TEST_F(RouteTableOfTheGame, EverySceneOpensAScreen) {
  for (const auto& [id, name] : everySceneId) {
    const SceneRoute* route = table.find(id);
    const std::string scene = fmt::format("scene {} {}", static_cast<int>(id), name);
    if (!route) {
      ADD_FAILURE() << scene << " has no route";
    } else if (route->below) {
      const SceneRoute* below = table.find(*route->below);
      EXPECT_TRUE(below && !below->below && opensSomething(*below))
          << scene << " opens scene " << static_cast<int>(*route->below) << ", which opens no screen of its own";
    } else {
      EXPECT_TRUE(opensSomething(*route)) << scene << " has a route that builds nothing";
    }
  }
}

TEST_F(RouteTableOfTheGame, EveryPopupOpensAScreen) {
  for (const auto& [id, name] : everyLayerId) {
    const PopupRoute* route = table.find(id);
    const std::string popup = fmt::format("pop-up {} {}", static_cast<int>(id), name);
    if (!route) {
      ADD_FAILURE() << popup << " has no route";
    } else {
      EXPECT_TRUE(route->build) << popup << " has a route that builds nothing";
    }
  }
}

TEST_F(RouteTableOfTheGame, EveryLayoutIdNamesAFile) {
  for (const auto& [id, name] : everyLayoutId) {
    EXPECT_NE(table.layoutOf(id), "") << "layout " << static_cast<int>(id) << " " << name << " names no file";
  }
}

}  // namespace
