// Every registered scene and pop-up opened once, as the route sweep prepares it, and timed from the call that opens it
// to the first frame that draws it. A route joins by being registered. Each frame's time is split into the game's own
// work (building, layout, actions, our drawing) and the time spent inside the GL driver's calls, which a phone's GPU
// driver does differently. With ROUTE_OPENINGS_TABLE set to a file's path, every opening's figures go there too.
//
// Times are the main thread's processor time, so that other programs on the machine do not add theirs; with
// ROUTE_OPENINGS_CLOCK=wall they are the wall's, which is what a player waits on a quiet core.
//
// ROUTE_OPENINGS_ONLY="scene 13,pop-up 9" opens only those routes, each as often as it is named, so that a profiler
// sees little else. With ROUTE_OPENINGS_FILES set, every route that reads pictures on the main thread is listed with
// the files that it reads.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ranges>
#include <variant>

#include "bench/support/figures.h"
#include "bench/support/frames.h"
#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/load_layer.h"
#include "ui/router/load_scene.h"
#include "ui/router/router.h"

namespace {

using Duration = engine::DriverClock::Duration;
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
  /// Of that frame, the part spent inside the driver's calls.
  double longestFrameDriver = 0;
  /// The most that the game's own work took of any one frame, and the driver's part of the same frame.
  double mostOwnWork = 0;
  double mostOwnWorkDriver = 0;
  /// Picture files read on the main thread by the call and the frames, which nothing had read ahead.
  std::size_t picturesReadInPlace = 0;
  std::vector<std::string> filesReadInPlace;
  /// When that frame began and ended on the steady clock, so that a profiler's samples can be picked out.
  Duration mostOwnWorkFrom{};
  Duration mostOwnWorkTo{};
  int frames = 0;
};

double secondsOf(Duration duration) { return std::chrono::duration<double>(duration).count(); }

bool byWallClock() {
  const char* clock = std::getenv("ROUTE_OPENINGS_CLOCK");
  return clock && std::string_view(clock) == "wall";
}

/// Now, and the time spent inside the driver's calls so far, on the clock that the figures are read on.
Duration now() {
  return engine::DriverClock::countsThreadTime() ? engine::DriverClock::threadNow()
                                                 : std::chrono::steady_clock::now().time_since_epoch();
}
Duration driverSoFar() {
  return engine::DriverClock::countsThreadTime() ? engine::DriverClock::threadTotal() : engine::DriverClock::total();
}

/// All that a piece of work took, and of that what went inside the driver's calls.
struct Timed {
  Duration work{};
  Duration driver{};
  /// On the steady clock, whichever clock the figures are read on.
  Duration from{};
  Duration to{};
};

Duration steadyNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

template <class Work>
Timed timed(Work&& work) {
  const Duration driverBefore = driverSoFar();
  const Duration steadyStart = steadyNow();
  const Duration start = now();
  work();
  return {now() - start, driverSoFar() - driverBefore, steadyStart, steadyNow()};
}

/// Runs frames until `drawn` holds after one, and times the frames' own work, not the waits for the practice server
/// and the picture decoder in between; nothing when it does not come. The call that opened it counts with the first.
std::optional<Opening> timeFrames(bench::RunningGame& game, Route route, Timed call, std::size_t readBefore,
                                  const std::function<bool()>& drawn) {
  Opening opening{route};
  for (Duration frameWork = call.work, driverWork = call.driver, from = call.from; opening.frames < patienceFrames;
       frameWork = driverWork = {}, from = {}) {
    game.driver.step(0);
    const Timed frame = timed(bench::runFrame);
    if (from == Duration{}) from = frame.from;
    frameWork += frame.work;
    driverWork += frame.driver;
    const double seconds = secondsOf(frameWork);
    const double driver = secondsOf(driverWork);
    opening.seconds += seconds;
    if (seconds > opening.longestFrame) {
      opening.longestFrame = seconds;
      opening.longestFrameDriver = driver;
    }
    if (seconds - driver > opening.mostOwnWork) {
      opening.mostOwnWork = seconds - driver;
      opening.mostOwnWorkDriver = driver;
      opening.mostOwnWorkFrom = from;
      opening.mostOwnWorkTo = frame.to;
    }
    ++opening.frames;
    if (drawn()) {
      opening.picturesReadInPlace = engine::textureCache().filesReadInPlace() - readBefore;
      const std::vector<std::string>& names = engine::textureCache().namesReadInPlace();
      opening.filesReadInPlace.assign(names.end() - std::min(names.size(), opening.picturesReadInPlace), names.end());
      return opening;
    }
  }
  return std::nullopt;
}

std::optional<Opening> open(bench::RunningGame& game, SceneId id) {
  const std::optional<RouteArgument> argument = sandbox::prepareRoute(game.driver, game.server, id);
  if (!argument) return std::nullopt;
  // A handle, since the scene that replaces it may be made where it was.
  const Handle<Scene> before = engine::director().runningScene();
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();
  const Timed call = timed([&] { openScene(id, SceneId::None, *argument); });
  return timeFrames(game, id, call, readBefore, [before] {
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
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();
  const Timed call = timed([&] {
    // One with no father is opened on the scene, with none to hide, as a screen that covers its father would hide it.
    opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                    : openPopup(id, PopupOpenStyle::Plain, opening->argument);
  });
  // Built, and shown once its pictures are ready to draw.
  return timeFrames(game, id, call, readBefore, [&] { return watch.built() && !LoadLayer::anyPending(); });
}

/// Back to an empty scene; a screen that closes may still ask the server for something.
void closeEverything(bench::RunningGame& game) {
  for (int round = 0; round < 2; ++round) {
    engine::director().replaceScene(make<Scene>());
    game.settle();
  }
}

/// Of `routes`, those named in a list such as "scene 13,pop-up 9", in its order.
std::vector<Route> routesNamed(const std::vector<Route>& routes, std::string_view list) {
  std::vector<Route> named;
  for (const auto part : std::views::split(list, ',')) {
    const std::string_view name(part.begin(), part.end());
    for (const Route route : routes) {
      const std::string described = sandbox::describeRoute(route);
      if (described.substr(0, described.find(" (")) == name) named.push_back(route);
    }
  }
  return named;
}

struct Sweep {
  std::vector<Opening> openings;
  std::vector<std::string> unopened;
};

Sweep openEveryRoute() {
  Sweep sweep;
  std::optional<bench::RunningGame> game;
  // The renderer is a service of the running game, which the first frame that it draws sets up.
  const auto startGame = [&] {
    game.emplace();
    if (std::getenv("ROUTE_OPENINGS_FILES")) engine::textureCache().keepNamesReadInPlace();
    engine::renderer().drawFrame();
  };
  startGame();
  std::vector<Route> routes;
  for (const SceneId id : routeTable().sceneIds()) routes.emplace_back(id);
  for (const LayerId id : routeTable().layerIds()) routes.emplace_back(id);
  if (const char* only = std::getenv("ROUTE_OPENINGS_ONLY")) routes = routesNamed(routes, only);
  for (const Route route : routes) {
    const std::optional<Opening> opening = std::visit([&](auto id) { return open(*game, id); }, route);
    opening ? sweep.openings.push_back(*opening) : sweep.unopened.push_back(sandbox::describeRoute(route));
    closeEverything(*game);
    // Some routes sign out, or start the game anew; the next one starts from a veteran in the game.
    if (client().session.netStatus != NetStatus::InGame) startGame();
  }
  return sweep;
}

void printSlowest(std::vector<Opening> openings, double Opening::*by, std::string_view what, double limit) {
  std::ranges::sort(openings, std::greater{}, by);
  fmt::print("The slowest {} of {} openings to their first drawn frame, by {} against {:.1f} ms:\n", slowestShown,
             openings.size(), what, limit * 1e3);
  for (const Opening& opening : openings | std::views::take(slowestShown)) {
    fmt::print(
        "  {:<44} longest frame {:>6.2f} ms (own {:>6.2f}, driver {:>6.2f})   most own work {:>6.2f} ms "
        "(driver {:>6.2f})   {:<6}   all {:>3} frames {:>7.2f} ms\n",
        sandbox::describeRoute(opening.route), opening.longestFrame * 1e3,
        (opening.longestFrame - opening.longestFrameDriver) * 1e3, opening.longestFrameDriver * 1e3,
        opening.mostOwnWork * 1e3, opening.mostOwnWorkDriver * 1e3, opening.*by <= limit ? "within" : "OVER",
        opening.frames, opening.seconds * 1e3);
  }
  const auto within = std::ranges::count_if(openings, [&](const Opening& each) { return each.*by <= limit; });
  fmt::print("  {} of {} within {:.1f} ms\n", within, openings.size(), limit * 1e3);
}

/// The pictures that an opening reads on the main thread are work that the loading scene or the pop-up's loader could
/// have had the decoder threads do ahead; the routes run one after another, so a picture that an earlier one read is
/// not counted again.
void printMostReadInPlace(std::vector<Opening> openings) {
  std::ranges::sort(openings, std::greater{}, &Opening::picturesReadInPlace);
  const auto reading =
      std::ranges::count_if(openings, [](const Opening& each) { return each.picturesReadInPlace > 0; });
  fmt::print("{} of {} openings read pictures on the main thread; the most:\n", reading, openings.size());
  for (const Opening& opening :
       openings | std::views::take(std::getenv("ROUTE_OPENINGS_FILES") ? openings.size() : slowestShown)) {
    if (opening.picturesReadInPlace == 0) break;
    fmt::print("  {:<44} {:>4} pictures   most own work {:>6.2f} ms\n", sandbox::describeRoute(opening.route),
               opening.picturesReadInPlace, opening.mostOwnWork * 1e3);
    if (std::getenv("ROUTE_OPENINGS_FILES")) fmt::print("    {}\n", fmt::join(opening.filesReadInPlace, "\n    "));
  }
}

/// Every opening, a line each, for comparing two builds route by route. The last two columns are the steady clock's
/// nanoseconds at the start and end of the frame of most own work, the clock that `perf record -k CLOCK_MONOTONIC`
/// stamps its samples with.
void writeTable(const std::vector<Opening>& openings, const char* path) {
  std::FILE* file = std::fopen(path, "w");
  if (!file) return;
  fmt::print(file,
             "route\tlongest frame ms\tits driver ms\tmost own work ms\tits driver ms\tframes\tall ms\t"
             "most own work from ns\tto ns\tpictures read in place\n");
  for (const Opening& opening : openings) {
    fmt::print(file, "{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{:.3f}\t{}\t{}\t{}\n",
               sandbox::describeRoute(opening.route), opening.longestFrame * 1e3, opening.longestFrameDriver * 1e3,
               opening.mostOwnWork * 1e3, opening.mostOwnWorkDriver * 1e3, opening.frames, opening.seconds * 1e3,
               std::chrono::nanoseconds(opening.mostOwnWorkFrom).count(),
               std::chrono::nanoseconds(opening.mostOwnWorkTo).count(), opening.picturesReadInPlace);
  }
  std::fclose(file);
}

/// Every route is opened once, for both benchmarks, in the GL context of the first that runs.
const Sweep& sweep() {
  static const Sweep done = [] {
    engine::DriverClock::countThreadTime(!byWallClock());
    fmt::print("Timed on {}.\n", byWallClock() ? "the wall's clock" : "the main thread's processor clock");
    const std::uint64_t looksBefore = engine::files::mainThreadDiskWork().looks;
    Sweep swept = openEveryRoute();
    const std::uint64_t looks = engine::files::mainThreadDiskWork().looks - looksBefore;
    printSlowest(swept.openings, &Opening::longestFrame, "their longest frame", oneFrame);
    printSlowest(swept.openings, &Opening::mostOwnWork, "the game's own work in a frame", bench::ownWorkShare);
    printMostReadInPlace(swept.openings);
    fmt::print("The main thread made {} status calls looking for files by name.\n", looks);
    if (const char* path = std::getenv("ROUTE_OPENINGS_TABLE")) writeTable(swept.openings, path);
    return swept;
  }();
  return done;
}

void reportSlowest(benchmark::State& state, double Opening::*by) {
  const sandbox::HeadlessGl gl({960, 640});
  if (!gl.ok()) return state.SkipWithError("no GL context");
  for (auto _ : state) {
    const Sweep& swept = sweep();
    if (!swept.unopened.empty())
      return state.SkipWithError(fmt::format("did not open: {}", fmt::join(swept.unopened, ", ")).c_str());
    if (swept.openings.empty()) return state.SkipWithError("no route is registered");
    const Opening& slowest = std::ranges::max(swept.openings, {}, by);
    state.SetIterationTime(slowest.*by);
    state.SetLabel(fmt::format("{} of {} routes", sandbox::describeRoute(slowest.route), swept.openings.size()));
  }
}

void slowestOpening(benchmark::State& state) { reportSlowest(state, &Opening::longestFrame); }
void mostOwnWork(benchmark::State& state) { reportSlowest(state, &Opening::mostOwnWork); }

BENCHMARK(slowestOpening)->UseManualTime()->Iterations(1)->Repetitions(1);
BENCHMARK(mostOwnWork)->UseManualTime()->Iterations(1)->Repetitions(1);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("The longest frame of any route's opening", "slowestOpening", oneFrame),
          timeAtMost("The game's own work in any frame of a route's opening", "mostOwnWork", ownWorkShare)};
}
