// The way in, as a player takes it: from the start screen through the sign-in and the loading scene to the first
// seconds of home, on a fresh folder; and the same again on that folder, as a player who comes back. Each figure is the
// game's own work in the busiest frame of the walk (the main thread's processor time, less the driver's GL calls), the
// best of the repetitions, with that frame's screen as its label.

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "bench/support/figures.h"
#include "core/launch_settings.h"
#include "game/native_entry.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/http/client.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/device/java_side.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/walk.h"
#include "sandbox/paths.h"
#include "sandbox/server/practice_server.h"

namespace {

/// Home's first seconds, in which it finishes building and greets the player.
constexpr double secondsOfHome = 3;

/// The veteran's game launched on `folder` and walked into home; the most own work of a frame on the way, or nothing
/// when the walk did not get there.
std::optional<std::pair<double, std::string>> walkIn(sandbox::PracticeServer& server,
                                                     const std::filesystem::path& folder) {
  sandbox::Driver driver;
  engine::setLogListener([](std::string_view) {});
  NativeEntry::setFolders(sandbox::packFolder(), folder);
  launchSettings().loginServiceHost = sandbox::PracticeServer::host;
  launchSettings().loginPort = server.webPort();
  sandbox::javaSide().account.userId = "veteran";
  sandbox::Driver::startVirtualClock();
  driver.waitFor(http::busy, "the web requests");
  driver.waitFor([&server] { return server.settle(); }, "the practice server");
  driver.countProgress([&server] { return server.progress(); });
  NativeEntry::init({960, 640});
  const bool home = sandbox::walkIntoGame(driver) && driver.waitUntil([] { return sandbox::shown("HomeLayer"); });
  driver.wait(secondsOfHome);
  std::pair<double, std::string> busiest{driver.longestOwnWork(), driver.longestOwnWorkPlace()};
  engine::shutDownServices();
  if (!home) return std::nullopt;
  return busiest;
}

void measure(benchmark::State& state, bool comingBack) {
  engine::DriverClock::countThreadTime(true);
  const sandbox::HeadlessGl gl({960, 640});
  if (!gl.ok()) return state.SkipWithError("no GL context");
  for (auto _ : state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stormrank-way-in-{}", getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    sandbox::PracticeServer server;
    auto walked = walkIn(server, folder);
    if (walked && comingBack) walked = walkIn(server, folder);
    std::filesystem::remove_all(folder);
    if (!walked) return state.SkipWithError("the walk did not reach home");
    state.SetIterationTime(walked->first);
    state.SetLabel(walked->second);
  }
}

void walkIn(benchmark::State& state) { measure(state, false); }
void walkBackIn(benchmark::State& state) { measure(state, true); }

BENCHMARK(walkIn)->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(walkBackIn)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("The game's own work in any frame of the way in", "walkIn", ownWorkShare),
          timeAtMost("The game's own work in any frame of the way back in", "walkBackIn", ownWorkShare)};
}
