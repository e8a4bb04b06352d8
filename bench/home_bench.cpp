// What the home screen costs while the player only looks at it.

#include <cstdlib>
#include <new>

#include "bench/support/figures.h"
#include "bench/support/running_game.h"
#include "core/game_time.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "ui/router/router.h"

namespace {

thread_local std::size_t allocations = 0;

/// Inside an empty clip everything is visited, painted, uploaded and batched; only the draw calls are left out.
void runFrame() {
  engine::director().step();
  engine::renderer().pushClip({});
  engine::director().runningScene()->visit(engine::renderer(), {});
  engine::renderer().popClip();
}

void idleFrame(benchmark::State& state) {
  bench::RunningGame game;
  const sandbox::HeadlessGl gl(engine::director().frameSize());
  if (!gl.ok()) return state.SkipWithError("no GL context");
  openScene(SceneId::Home);
  game.settle();
  game.driver.wait(5);
  engine::renderer().drawFrame();
  // The empty clip is the benchmark's own; its first use grows the renderer's clip stack.
  runFrame();

  // Not even the frames in which the clock shows a new second, one in sixty, should allocate.
  std::size_t allocatingFrames = 0;
  const int firstSecond = Utility::getCurrentServerTime();
  for (auto _ : state) {
    const std::size_t before = allocations;
    runFrame();
    allocatingFrames += allocations != before;
  }
  state.SetLabel(fmt::format("{} of {} frames allocate; the clock showed {} new seconds", allocatingFrames,
                             state.iterations(), Utility::getCurrentServerTime() - firstSecond));
}

// Within the minute between two handshakes.
BENCHMARK(idleFrame)->Iterations(3000);

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("An idle frame of the home screen", "idleFrame", 0.0005)};
}
