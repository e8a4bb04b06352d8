// Every registered scene and pop-up opened once, as the route sweep prepares it, and timed from the call that opens it
// to the first frame that draws it. A route joins by being registered.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ranges>
#include <variant>

#include "bench/support/figures.h"
#include "bench/support/frames.h"
#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/router.h"

namespace {

using Clock = std::chrono::steady_clock;
using sandbox::Route;

constexpr double oneFrame = 1.0 / 60;
constexpr int slowestShown = 10;
/// A pop-up may wait up to a second for a father that is still moving into place; a scene fades out and in.
constexpr int patienceFrames = 600;

struct Opening {
  Route route;
  /// The work of all its frames, and of the call.
  double seconds = 0;
  /// What the player would wait for at most between two frames.
  double longestFrame = 0;
  int frames = 0;
};

double secondsOf(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// Runs frames until `drawn` holds after one, and times the frames' own work, not the waits for the practice server
/// and the picture decoder in between; nothing when it does not come. The call that opened it counts with the first.
std::optional<Opening> timeFrames(bench::RunningGame& game, Route route, Clock::duration call,
                                  const std::function<bool()>& drawn) {
  Opening opening{route};
  for (Clock::duration frameWork = call; opening.frames < patienceFrames; frameWork = {}) {
    game.driver.step(0);
    const auto start = Clock::now();
    bench::runFrame();
    frameWork += Clock::now() - start;
    opening.seconds += secondsOf(frameWork);
    opening.longestFrame = std::max(opening.longestFrame, secondsOf(frameWork));
    ++opening.frames;
    if (drawn()) return opening;
  }
  return std::nullopt;
}

std::optional<Opening> open(bench::RunningGame& game, SceneId id) {
  const std::optional<RouteArgument> argument = sandbox::prepareRoute(game.driver, game.server, id);
  if (!argument) return std::nullopt;
  // A handle, since the scene that replaces it may be made where it was.
  const Handle<Scene> before = engine::director().runningScene();
  const auto start = Clock::now();
  openScene(id, SceneId::None, *argument);
  return timeFrames(game, id, Clock::now() - start, [before] {
    const Scene* shown = engine::director().shownScene();
    if (shown == before.get()) return false;
    const std::vector<Node*> screens = shown->children();
    return std::ranges::none_of(screens, [](Node* screen) { return dynamic_cast<LoadScene*>(screen) != nullptr; });
  });
}

std::optional<Opening> open(bench::RunningGame& game, LayerId id) {
  const std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(game.driver, game.server, id);
  if (!opening) return std::nullopt;
  const sandbox::BuildWatch watch(id);
  const auto start = Clock::now();
  // One with no father is opened on the scene, with none to hide, as a screen that covers its father would hide it.
  opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                  : openPopup(id, PopupOpenStyle::Plain, opening->argument);
  // Built, and shown once its pictures are ready to draw.
  return timeFrames(game, id, Clock::now() - start, [&] { return watch.built() && !LoadLayer::anyPending(); });
}

/// Back to an empty scene; a screen that closes may still ask the server for something.
void closeEverything(bench::RunningGame& game) {
  for (int round = 0; round < 2; ++round) {
    engine::director().replaceScene(make<Scene>());
    game.settle();
  }
}

void slowestOpening(benchmark::State& state) {
  const sandbox::HeadlessGl gl({960, 640});
  if (!gl.ok()) return state.SkipWithError("no GL context");
  for (auto _ : state) {
    std::optional<bench::RunningGame> game;
    // The renderer is a service of the running game, which the first frame that it draws sets up.
    const auto startGame = [&] {
      game.emplace();
      engine::renderer().drawFrame();
    };
    startGame();
    std::vector<Route> routes;
    for (const SceneId id : routeTable().sceneIds()) routes.emplace_back(id);
    for (const LayerId id : routeTable().layerIds()) routes.emplace_back(id);

    std::vector<Opening> openings;
    std::vector<std::string> unopened;
    for (const Route route : routes) {
      const std::optional<Opening> opening = std::visit([&](auto id) { return open(*game, id); }, route);
      opening ? openings.push_back(*opening) : unopened.push_back(sandbox::describeRoute(route));
      closeEverything(*game);
      // Some routes sign out, or start the game anew; the next one starts from a veteran in the game.
      if (client().session.netStatus != NetStatus::InGame) startGame();
    }

    std::ranges::sort(openings, std::greater{}, &Opening::longestFrame);
    fmt::print(
        "The slowest {} of {} openings to their first drawn frame, by their longest frame against one ({:.1f} ms):\n",
        slowestShown, openings.size(), oneFrame * 1e3);
    for (const Opening& opening : openings | std::views::take(slowestShown)) {
      fmt::print("  {:<44} longest frame {:>6.2f} ms   {:<6}   all {:>3} frames {:>7.2f} ms\n",
                 sandbox::describeRoute(opening.route), opening.longestFrame * 1e3,
                 opening.longestFrame <= oneFrame ? "within" : "OVER", opening.frames, opening.seconds * 1e3);
    }
    const auto within =
        std::ranges::count_if(openings, [](const Opening& each) { return each.longestFrame <= oneFrame; });
    fmt::print("  {} of {} within one frame\n", within, openings.size());
    if (!unopened.empty())
      return state.SkipWithError(fmt::format("did not open: {}", fmt::join(unopened, ", ")).c_str());
    if (openings.empty()) return state.SkipWithError("no route is registered");
    state.SetIterationTime(openings.front().longestFrame);
    state.SetLabel(fmt::format("{} of {} routes", sandbox::describeRoute(openings.front().route), openings.size()));
  }
}
BENCHMARK(slowestOpening)->UseManualTime()->Iterations(1)->Repetitions(1);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("The longest frame of any route's opening", "slowestOpening", oneFrame)};
}
