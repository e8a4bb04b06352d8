#include <cstdint>
#include <cstdlib>

#include "battle/record/bouts.h"
#include "battle/record/record_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BattleInfo battle{.vHeroList1 = {{}, {}}, .sVideo = {reinterpret_cast<const char*>(data), size}};

  std::size_t changes = 0;
  for (const RecordStep& step : decodeRecord(battle.sVideo)) {
    // Staggered numbers and the end of a slow motion come a little after the latest time.
    const float latest = latestCueTime + 0.5f * static_cast<float>(step.size());
    for (const Cue& cue : step) {
      if (!(cue.time <= latest)) std::abort();
      if (cue.kind != CueKind::ChangeFighter) continue;
      if (&cue != &step.back()) std::abort();
      ++changes;
    }
  }

  const std::vector<BattleInfo> bouts = splitBattle(battle);
  if (bouts.size() != changes + 1) std::abort();
  for (Side side : bothSides) valuesAtStartOf(bouts.back(), bouts, side);
  loserOf(bouts.back());
  return 0;
}
