#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// A benchmark program is one file of ordinary `BENCHMARK` functions that also defines `bench::figures`. The main
/// function prints a row for each function's time, and then one for each figure with its target beside it.
namespace bench {

/// A claim about speed. `measured` and `baseline` are names of benchmarks of the same program.
struct Figure {
  std::string title;
  std::string measured;
  /// Empty for a plain time.
  std::string baseline;
  /// The greatest ratio, or the greatest time in seconds.
  double target = 0;
};

inline Figure ratioAtMost(std::string title, std::string measured, std::string baseline, double ratio) {
  return {std::move(title), std::move(measured), std::move(baseline), ratio};
}

inline Figure timeAtMost(std::string title, std::string measured, double seconds) {
  return {std::move(title), std::move(measured), {}, seconds};
}

std::vector<Figure> figures();

}  // namespace bench
