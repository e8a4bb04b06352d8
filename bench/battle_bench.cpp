// The frames of the sample team fight at triple speed, and how decoding grows with the record.

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

#include "battle/battle_layer.h"
#include "battle/record/record_decoder.h"
#include "bench/support/figures.h"
#include "bench/support/frames.h"
#include "bench/support/running_game.h"
#include "client/battle/battle_parsers.h"
#include "core/battle_run.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/router/router.h"

namespace {

/// The seconds that each frame takes, from the entrance to the result panel, shortest first. The game is
/// started afresh, so that nothing is cached that the loading scene has not loaded.
std::vector<double> framesOfTheTeamFight() {
  bench::RunningGame game;
  const sfs::Value fight = game.server.expand(R"("@teamFight")");
  NetPort::updateBattleInfo(*fight.get<sfs::Object>(), true, HeroKind::Player);
  if (!battleRun::isFast()) battleRun::toggleSpeed();
  openScene(SceneId::Battle, SceneId::Friend);
  game.settle();
  engine::renderer().drawFrame();  // as the fade into the battle would have
  glFinish();

  std::vector<double> frames;
  for (const BattleLayer* battle = sandbox::shown<BattleLayer>(); battle && !battle->isBattleOver();) {
    const auto start = std::chrono::steady_clock::now();
    bench::runFrame();
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(frames);
  return frames;
}

void frameAtPercentile(benchmark::State& state) {
  const sandbox::HeadlessGl gl({960, 640});
  if (!gl.ok()) return state.SkipWithError("no GL context");
  for (auto _ : state) {
    const std::vector<double> frames = framesOfTheTeamFight();
    if (frames.empty()) return state.SkipWithError("the battle did not open");
    state.SetIterationTime(frames[(frames.size() - 1) * state.range(0) / 100]);
  }
}
BENCHMARK(frameAtPercentile)->Arg(50)->Arg(100)->UseManualTime()->Iterations(1);

void decodeRounds(benchmark::State& state) {
  std::string record;
  for (int round = 0; round < state.range(0); ++round) {
    record += "0,0,3,0;11,0,-40,160,0;3,1,3,0.9;9,1,560,0,0.9;10,1,-560,4440,0.9;12,1,0,1.2;-1;-2,0;-1;50,2;";
  }
  for (auto _ : state) benchmark::DoNotOptimize(decodeRecord(record));
}
BENCHMARK(decodeRounds)->Arg(20)->Arg(200);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("A frame of the team fight at triple speed, median", "frameAtPercentile/50", 1e-3),
          timeAtMost("A frame of the team fight at triple speed, worst", "frameAtPercentile/100", 4e-3),
          growthAtMost("Decoding 2000 entries, against 200", "decodeRounds/200", "decodeRounds/20", 12)};
}
