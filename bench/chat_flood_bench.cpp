// A server that floods the home screen with chat lines. Every frame must stay within the display's, the memory must
// stay near what it was, and the flood must end as a lost connection. This counts rather than times each frame, so it
// has a main function of its own.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/running_game.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/router/router.h"

namespace {

constexpr int lines = 50'000;
constexpr int framesLookedAt = 600;
/// One frame of the display.
constexpr double allowedFrameSeconds = 1.0 / 60;
constexpr double allowedGrowthMegabytes = 50;

/// The most that the process has ever held, in megabytes.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    if (field == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return 0;
}

/// In seconds. Inside an empty clip everything is visited, painted, uploaded and batched; only the draw calls are left
/// out.
double timeFrame() {
  const auto start = std::chrono::steady_clock::now();
  engine::director().step();
  engine::renderer().pushClip({});
  engine::director().runningScene()->visit(engine::renderer(), {});
  engine::renderer().popClip();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Frames {
  double slowest = 0;
  double median = 0;
};

Frames timeFrames(int count) {
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) times.push_back(timeFrame());
  std::ranges::sort(times);
  return {times.back(), times[times.size() / 2]};
}

void printRow(std::string_view title, const std::string& value, const std::string& target, bool met) {
  fmt::print("{:<60} {:>10}   target {:>10}   {}\n", title, value, target, met ? "met" : "MISSED");
}

}  // namespace

int main() {
  bench::RunningGame game;
  const sandbox::HeadlessGl gl(engine::director().frameSize());
  if (!gl.ok()) {
    fmt::print("no GL context\n");
    return 1;
  }
  openScene(SceneId::Home);
  game.settle();
  game.driver.wait(5);
  engine::renderer().drawFrame();
  const Frames quiet = timeFrames(framesLookedAt);
  const double quietPeak = peakMegabytes();

  for (int line = 0; line < lines; ++line) {
    game.server.push("rec.pubchat", fmt::format(R"({{"msg": {{"@": "chatLine", "cnt": "line {}"}}}})", line));
  }
  game.server.settle();
  const Frames flooded = timeFrames(framesLookedAt);
  const double growth = peakMegabytes() - quietPeak;
  const bool lost = sandbox::describeTree().find("NotificationLayer") != std::string::npos;

  const bool quick = flooded.slowest <= allowedFrameSeconds;
  printRow(fmt::format("Slowest of {} frames under {} chat lines", framesLookedAt, lines),
           fmt::format("{:.2f} ms", flooded.slowest * 1e3), fmt::format("{:.2f} ms", allowedFrameSeconds * 1e3), quick);
  fmt::print("  median frame {:.2f} ms under the lines, {:.2f} ms before them\n", flooded.median * 1e3,
             quiet.median * 1e3);
  printRow("Peak resident memory added by the lines", fmt::format("{:.0f} MB", growth),
           fmt::format("{:.0f} MB", allowedGrowthMegabytes), growth <= allowedGrowthMegabytes);
  printRow("The flood ends as a lost connection, with its retry box", lost ? "yes" : "no", "yes", lost);
  return quick && growth <= allowedGrowthMegabytes && lost ? 0 : 1;
}
