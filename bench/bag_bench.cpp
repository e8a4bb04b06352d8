#include "bench/support/figures.h"
#include "bench/support/running_game.h"
#include "net/dispatcher.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "screens/home/bag/bag_layer.h"

namespace {

/// Building the screen, and filling a whole page when the server has sent it. Closing the bag drops its pictures, so
/// every opening reads them from their files.
void openBag(benchmark::State& state) {
  bench::RunningGame game;
  const auto page = game.server.expand(R"({"ret": 0, "start": 0, "end": 15, "list": {"#": 16, "each":
                                          {"@": "armour", "id": "$101 + i", "pos": "$i", "uplv": 3}}})");
  for (auto _ : state) {
    Node* bag = engine::director().runningScene()->addChild(createScreen<BagLayer>());
    NetPort::dispatchReply("equ.bag", *page.get<sfs::Object>());

    state.PauseTiming();
    bag->removeFromParent();
    game.settle();
    game.driver.step(2);
    state.ResumeTiming();
  }
}

BENCHMARK(openBag);

}  // namespace

std::vector<bench::Figure> bench::figures() { return {timeAtMost("Opening the bag", "openBag", 1.0 / 60)}; }
