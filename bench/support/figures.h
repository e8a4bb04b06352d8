#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A benchmark program is one file of ordinary `BENCHMARK` functions that also defines `bench::figures`. The main
/// function prints a row for each function's time, and then one for each figure with its target beside it.
namespace bench {

/// What the game's own work may take of a frame here, so that a phone's core, three to five times slower, still keeps
/// to one.
inline constexpr double ownWorkShare = 2e-3;

/// A claim about speed. `measured` and `baseline` are names of benchmarks of the same program.
struct Figure {
  std::string title;
  std::string measured;
  /// Empty for a plain time.
  std::string baseline;
  /// The greatest ratio, or the greatest time in seconds; none for a figure that is only shown.
  std::optional<double> target;
  /// How a time grows with the size of the work: the median of the ratios of the repetitions, taken in the order in
  /// which they ran, rather than that of the best of each, which one lucky repetition on either side can tip.
  bool growth = false;
};

inline Figure ratioAtMost(std::string title, std::string measured, std::string baseline, double ratio) {
  return {std::move(title), std::move(measured), std::move(baseline), ratio};
}

/// `measured` and `baseline` are one benchmark at two sizes.
inline Figure growthAtMost(std::string title, std::string measured, std::string baseline, double ratio) {
  return {std::move(title), std::move(measured), std::move(baseline), ratio, true};
}

/// As `growthAtMost`, for a growth that is shown beside another that has the limit.
inline Figure growthShown(std::string title, std::string measured, std::string baseline) {
  return {std::move(title), std::move(measured), std::move(baseline), std::nullopt, true};
}

inline Figure timeAtMost(std::string title, std::string measured, double seconds) {
  return {std::move(title), std::move(measured), {}, seconds};
}

std::vector<Figure> figures();

/// The counter that marks a repetition whose timed loop ran but whose result does not hold; its label says why.
inline constexpr std::string_view failedCounter = "failed";

/// Fails a repetition after its timed loop, as `SkipWithError` would. The library's summary of several repetitions
/// reads a field that it leaves unset for one that skipped, and crashes when the first of them skipped and two others
/// did not, so that a failure that comes and goes would show as a crash without its reason.
inline void failAfterLoop(benchmark::State& state, const std::string& why) {
  state.counters[std::string(failedCounter)] = 1;
  state.SetLabel(why);
}

}  // namespace bench
