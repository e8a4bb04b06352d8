// Laps from home through one screen of each group of features, by touch from where a player enters it, and back:
// the bag (growth), the stage map and a fight (adventure), the honour arena (competition), the league, the item shop
// and the events screen (events). Nothing may pile up. This counts rather than times, so it has a main function of its
// own.

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench/support/running_game.h"
#include "core/event_bus.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scheduler.h"
#include "sandbox/host/driver/script.h"
#include "ui/router/router.h"

namespace {

constexpr int laps = 200;
constexpr int warmLap = 20;
constexpr double allowedGrowth = 1.05;
constexpr double allowedMegabytes = 200;

constexpr std::string_view lap = R"(
  tap btn_head
  until BagLayer
  wait 0.5
  draw
  tap BagLayer/btn_close
  wait 0.5
  tap HomeUILayer/btn_atlas
  until AtlasLevel
  wait 2
  draw
  tap btn_level6
  until BattleLayer
  wait 3
  draw
  until ResultPanel
  wait 3
  draw
  tap ResultPanel/btn_close
  until AtlasLevel
  wait 2
  tap AtlasLevel/btn_close
  wait 1
  tap AtlasLayer/btn_back
  until HomeLayer
  wait 2
  tap btn_arena
  until ArenaNewScene
  wait 2
  draw
  tap ArenaNewScene/btn_close
  until HomeLayer
  wait 2
  # In a window of this width the league's building stands under the buttons at the side, until the globe turns.
  drag btn_risk btn_arena
  wait 1
  tap btn_league
  until LeagueLayer
  wait 1
  draw
  tap LeagueLayer/btn_close
  until HomeLayer
  wait 2
  tap HomeUILayer/btn_itemshop
  until ItemShopLayer
  wait 1
  draw
  tap ItemShopLayer/btn_close
  until HomeLayer
  wait 1
  tap btn_activity
  until ActivityLayer
  wait 1
  draw
  tap ActivityLayer/btn_close
  wait 1
  until HomeLayer
  wait 5
  draw
)";

double residentMegabytes() {
  std::size_t mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Census {
  std::size_t nodes = engine::Node::liveCount();
  std::size_t subscriptions = EventListener::sharedEventListener().subscriptionCount();
  std::size_t timers = engine::scheduler().timerCount();
  double megabytes = residentMegabytes();
};

void printRow(std::string_view title, const std::string& value, const std::string& target, bool met) {
  fmt::print("{:<60} {:>10}   target {:>10}   {}\n", title, value, target, met ? "met" : "MISSED");
}

bool printCount(std::string_view what, std::size_t warm, std::size_t last) {
  printRow(fmt::format("{} after lap {} against lap {}", what, laps, warmLap), fmt::to_string(last),
           fmt::to_string(warm), last == warm);
  return last == warm;
}

}  // namespace

int main() {
  bench::RunningGame game;
  const sfs::Object everyLap{{"hp", game.server.variable("hp")}, {"atlas", game.server.variable("atlas")}, {"exp", 0}};
  std::ostringstream unused;
  sandbox::Script script(game.driver, unused);
  script.addCommand("draw",
                    [&](const auto&) { return game.driver.capture() ? sandbox::Script::Failure() : "no GL context"; });
  openScene(SceneId::Home);
  game.settle();
  // Each lap's fight puts its drops into the bag, which would be full a few dozen laps on; each lap starts from the
  // same bag, so that every lap does the same.
  const sfs::Object bagEveryLap{{"bag", game.server.kept("bag")}};

  Census warm;
  for (int number = 1; number <= laps; ++number) {
    game.server.setVariables(everyLap);
    game.server.setKept(bagEveryLap);
    game.server.forgetReceived();
    std::istringstream lines{std::string(lap)};
    if (const auto failure = script.run(lines)) {
      fmt::print("lap {}, {}\n", number, *failure);
      return 1;
    }
    if (number == warmLap) warm = {};
  }

  const Census last;
  bool steady = printCount("Nodes", warm.nodes, last.nodes);
  steady &= printCount("Subscriptions", warm.subscriptions, last.subscriptions);
  steady &= printCount("Timers", warm.timers, last.timers);
  const double growth = last.megabytes / warm.megabytes;
  printRow("Resident memory against that lap's", fmt::format("{:.3f} x", growth),
           fmt::format("{:.2f} x", allowedGrowth), growth <= allowedGrowth);
  printRow("Resident memory, with the software renderer's", fmt::format("{:.0f} MB", last.megabytes),
           fmt::format("{:.0f} MB", allowedMegabytes), last.megabytes < allowedMegabytes);
  // From the sign-in on: a sync on the main thread holds a frame for as long as the storage takes.
  const engine::files::DiskWork disk = engine::files::mainThreadDiskWork();
  printRow("Syncs on the main thread, from the sign-in to the last lap", fmt::to_string(disk.syncs), "0",
           disk.syncs == 0);
  printRow("Files written on the main thread, from the sign-in to the last lap", fmt::to_string(disk.files), "0",
           disk.files == 0);
  return steady ? 0 : 1;
}
