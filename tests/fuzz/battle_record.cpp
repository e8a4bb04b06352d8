#include <cstdint>
#include <cstdlib>

#include "battle/record/bouts.h"
#include "battle/record/record_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BattleInfo battle{.vHeroList1 = {{}, {}}, .sVideo = {reinterpret_cast<const char*>(data), size}};

  std::size_t changes = 0;
  // The end of a slow motion comes a little after the latest time, and each floating number may come a little after
  // the one before, also across a change of fighter: only an end of step starts the numbers afresh.
  std::size_t numbers = 0;
  bool carriesOn = false;
  for (const RecordStep& step : decodeRecord(battle.sVideo)) {
    if (!carriesOn) numbers = 0;
    for (const Cue& cue : step) {
      if (cue.kind == CueKind::Value) ++numbers;
      if (!(cue.time <= latestCueTime + 0.5f + 0.21f * static_cast<float>(numbers))) std::abort();
      if (cue.kind != CueKind::ChangeFighter) continue;
      if (&cue != &step.back()) std::abort();
      ++changes;
    }
    carriesOn = !step.empty() && step.back().kind == CueKind::ChangeFighter;
  }

  const std::vector<BattleInfo> bouts = splitBattle(battle);
  if (bouts.size() != changes + 1) std::abort();
  for (Side side : bothSides) valuesAtStartOf(bouts.back(), bouts, side);
  loserOf(bouts.back());
  return 0;
}
