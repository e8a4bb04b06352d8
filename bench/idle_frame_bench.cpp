// What the busiest screens cost while the player only looks at them. A screen is in here by its route id; one whose
// route is not registered is reported as not measured.

#include <cstdlib>
#include <new>
#include <variant>

#include "bench/support/figures.h"
#include "bench/support/frames.h"
#include "bench/support/running_game.h"
#include "core/game_time.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/router.h"

namespace {

thread_local std::size_t allocations = 0;

using sandbox::Route;

struct BusyScreen {
  std::string_view name;
  std::string_view title;
  Route route;
};

constexpr BusyScreen busyScreens[] = {
    {"home", "the home screen", SceneId::Home},
    {"worldMap", "the world map", SceneId::Atlas},
    {"manorMap", "the manor map", LayerId::Manor},
    {"coastMap", "the coast map", LayerId::DefCoast},
    {"starOfServers", "the tournament's star of servers", LayerId::TourServerMain},
    {"activities", "the activity screen", LayerId::Activity},
};

bool isRegistered(Route route) {
  return std::visit([](auto id) { return routeTable().find(id) != nullptr; }, route);
}

/// Opens the screen as its route's sample readies it, a scene in place of the empty one and a pop-up on it; false when
/// it can't be made.
bool open(bench::RunningGame& game, SceneId id) {
  const std::optional<RouteArgument> argument = sandbox::prepareRoute(game.driver, game.server, id);
  if (!argument) return false;
  // Straight from its route, since the loading scene's pictures would be loaded by the frames before the measured ones.
  const SceneRoute& route = *routeTable().find(id);
  Owned<Scene> scene = route.build ? route.build(SceneId::None, *argument) : nullptr;
  if (!scene) return false;
  engine::director().replaceScene(std::move(scene));
  return true;
}

bool open(bench::RunningGame& game, LayerId id) {
  const std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(game.driver, game.server, id);
  if (!opening) return false;
  const sandbox::BuildWatch watch(id);
  // One with no father is opened on the scene, with none to hide, as a screen that covers its father would hide it.
  opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                  : openPopup(id, PopupOpenStyle::Plain, opening->argument);
  game.settle();
  return watch.screen() != nullptr;
}

void idleFrame(benchmark::State& state, Route route) {
  bench::RunningGame game;
  if (!isRegistered(route)) return state.SkipWithError((sandbox::describeRoute(route) + " has no route yet").c_str());
  const sandbox::HeadlessGl gl(engine::director().frameSize());
  if (!gl.ok()) return state.SkipWithError("no GL context");
  if (!std::visit([&](auto id) { return open(game, id); }, route)) return state.SkipWithError("it did not open");
  game.settle();
  game.driver.wait(5);
  engine::renderer().drawFrame();
  // That drawing handed the screen's pictures to the decoder threads, which a busy machine can keep at them past the
  // next frame; a frame that takes one in is no idle frame, so they are all in and copied before the count starts.
  const auto ready = [] { return engine::renderer().prepare(*engine::director().shownScene(), 1, 1); };
  if (!game.driver.waitUntil(ready)) return state.SkipWithError("its pictures did not come in");
  // The empty clip is the benchmark's own; its first use grows the renderer's clip stack.
  bench::runFrame();

  // Not even the frames in which a clock shows a new second, one in sixty, should allocate.
  std::size_t allocatingFrames = 0;
  const int firstSecond = Utility::getCurrentServerTime();
  for (auto _ : state) {
    const std::size_t before = allocations;
    bench::runFrame();
    allocatingFrames += allocations != before;
  }
  const std::string counted = fmt::format("{} of {} frames allocate; the clock showed {} new seconds", allocatingFrames,
                                          state.iterations(), Utility::getCurrentServerTime() - firstSecond);
  if (allocatingFrames > 0) return bench::failAfterLoop(state, counted);
  state.SetLabel(counted);
}

// Within the minute between two handshakes.
const bool registered = [] {
  for (const BusyScreen& screen : busyScreens) {
    benchmark::RegisterBenchmark(fmt::format("idleFrame/{}", screen.name).c_str(), idleFrame, screen.route)
        ->Iterations(3000);
  }
  return true;
}();

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::vector<bench::Figure> bench::figures() {
  std::vector<Figure> figures;
  for (const BusyScreen& screen : busyScreens) {
    figures.push_back(
        timeAtMost(fmt::format("An idle frame of {}", screen.title), fmt::format("idleFrame/{}", screen.name), 0.0005));
  }
  return figures;
}
