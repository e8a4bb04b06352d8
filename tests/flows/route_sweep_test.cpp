// Every registered scene and pop-up is opened in three windows, has each of its touch areas tapped, and is closed: for
// the veteran, and for a player whose server answers nothing but "ret" 0. A screen is in here by being registered.

#include <fmt/format.h>

#include "client/session/session.h"
#include "core/event_bus.h"
#include "game/routes.h"
#include "platform/engine/scene/scheduler.h"
#include "tests/flows/route_samples.h"
#include "tests/flows/tap_points.h"
#include "ui/router/route_table.h"

namespace {

using Route = std::variant<SceneId, LayerId>;

struct Case {
  Route route;
  bool bareServer;
};

constexpr Size windows[] = {{960, 640}, {1136, 640}, {1024, 768}};
/// Long enough for a screen's entrance, and for what a tap sets off.
constexpr double reactionSeconds = 0.5;

std::vector<Case> everyCase() {
  RouteTable table;
  addAllRoutes(table);
  std::vector<Case> cases;
  for (const bool bare : {false, true}) {
    for (const SceneId id : table.sceneIds()) cases.push_back({id, bare});
    for (const LayerId id : table.layerIds()) cases.push_back({id, bare});
  }
  return cases;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
  const auto& [route, bare] = info.param;
  const int number = std::visit([](auto id) { return static_cast<int>(id); }, route);
  return fmt::format("{}{}_{}", std::holds_alternative<SceneId>(route) ? "Scene" : "Popup", number,
                     bare ? "Bare" : "Veteran");
}

struct Census {
  std::size_t nodes = Node::liveCount();
  std::size_t subscriptions = EventListener::sharedEventListener().subscriptionCount();
  std::size_t timers = engine::scheduler().timerCount();
};

class RouteSweep : public RouteSamples, public testing::WithParamInterface<Case> {
 protected:
  void sweep(Size window) {
    window_ = window;
    startAfresh();
    std::size_t tapped = 0;
    for (bool more = true; more && !HasFailure(); ++tapped) {
      SCOPED_TRACE(fmt::format("touch area {} at {}x{}", tapped, window.width, window.height));
      const Census before;
      const std::vector<Point> points = openAndFindAreas(tapped == 0);
      if (tapped < points.size()) tapAndAgree(points[tapped]);
      more = tapped + 1 < points.size();
      closeEverything(before);
    }
  }

 private:
  void startAfresh() {
    quit();
    server.answerBarely(GetParam().bareServer);
    signIn(window_);
  }

  std::vector<Point> openAndFindAreas(bool firstTime) {
    Node* screen = std::visit([&](auto id) { return openRoute(id, firstTime); }, GetParam().route);
    return screen ? tapPointsUnder(*screen) : std::vector<Point>();
  }

  /// The loading scene is the same every time, so only the first opening takes that road.
  Node* openRoute(SceneId id, bool throughRouter) {
    const RouteArgument argument = prepare(id);
    const SceneRoute& route = *routeTable().find(id);
    if (throughRouter || !route.build) {
      open(id, SceneId::None, argument);
    } else {
      engine::director().replaceScene(route.build(SceneId::None, argument));
      settle();
    }
    wait(reactionSeconds);
    return &scene();
  }

  Node* openRoute(LayerId id, bool /*throughRouter*/) {
    const Opening opening = prepare(id);
    const PopupRoute registered = *routeTable().find(id);
    Handle<UILayer> screen;
    bool built = false;
    PopupRoute& watched = routeTable().replace(id, registered.build) = registered;
    watched.build = [&](const RouteArgument& given, Node* father) {
      Owned<UILayer> made = registered.build(given, father);
      screen = made.get();
      built = made != nullptr;
      return made;
    };
    openPopupOn(opening.father ? *opening.father : scene(), id, PopupOpenStyle::Plain, opening.argument);
    settle();
    watched = registered;
    EXPECT_TRUE(built || GetParam().bareServer) << "the pop-up did not open; does its route need a sample?";
    wait(reactionSeconds);
    return screen.get();
  }

  void tapAndAgree(Point point) {
    tap(point);
    settle();
    if (!shownWarning().empty()) {
      confirm();
      settle();
    }
    wait(reactionSeconds);
  }

  void closeEverything(const Census& before) {
    // A closing screen may still ask the server for something, whose answer may show a message.
    for (int round = 0; round < 2; ++round) {
      engine::director().replaceScene(make<Scene>());
      settle();
    }
    if (client().session.netStatus != NetStatus::InGame) return startAfresh();

    const Census after;
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.subscriptions, before.subscriptions);
    EXPECT_EQ(after.timers, before.timers);
  }

  Size window_;
};

TEST_P(RouteSweep, OpensIsTappedAndCloses) {
  for (const Size window : windows) sweep(window);
}

INSTANTIATE_TEST_SUITE_P(, RouteSweep, testing::ValuesIn(everyCase()), nameOf);

}  // namespace
