#include "bench/support/figures.h"
#include "bench/support/running_game.h"
#include "net/dispatcher.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/forge/forge_new_layer.h"

namespace {

void closeUntimed(benchmark::State& state, bench::RunningGame& game, Node& screen) {
  state.PauseTiming();
  screen.removeFromParent();
  game.settle();
  game.driver.step(2);
  state.ResumeTiming();
}

/// Building the screen, and filling a whole page when the server has sent it. Closing the bag drops its pictures, so
/// every opening reads them from their files.
void openBag(benchmark::State& state) {
  bench::RunningGame game;
  const auto page = game.server.expand(R"({"ret": 0, "start": 0, "end": 15, "list": {"#": 16, "each":
                                          {"@": "armour", "id": "$101 + i", "pos": "$i", "uplv": 3}}})");
  for (auto _ : state) {
    Node* bag = engine::director().runningScene()->addChild(createScreen<BagLayer>());
    NetPort::dispatchReply("equ.bag", *page.get<sfs::Object>());
    closeUntimed(state, game, *bag);
  }
}

/// The same for the forge, to which the server sends the whole bag: here twelve full pages.
void openForge(benchmark::State& state) {
  bench::RunningGame game;
  const auto entry = game.server.expand(R"({"ret": 0, "params": "@equParams", "list": {"#": 192, "each":
                                           {"@": "armour", "id": "$1 + i", "pos": "$i", "uplv": 3}}})");
  for (auto _ : state) {
    Node* forge = engine::director().runningScene()->addChild(createScreen<ForgeNewLayer>());
    NetPort::dispatchReply("equ.enterforge", *entry.get<sfs::Object>());
    closeUntimed(state, game, *forge);
  }
}

BENCHMARK(openBag);
BENCHMARK(openForge);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("Opening the bag", "openBag", 1.0 / 60), timeAtMost("Opening the forge", "openForge", 1.0 / 60)};
}
