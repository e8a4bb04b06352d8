/*
 * Runs the program's registered benchmarks and prints their times, then the figures that the
 * program defines. `main` puts its own flags before those of the command line and hands the
 * library a reporter, which gathers each repetition as it ends. Once the runs are over, the
 * reporter works the figures out from what it gathered. The exit status tells whether everything
 * was measured, not whether the targets were met.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench/support/figures.h"
#include "platform/engine/base/service.h"

namespace {

// Milliseconds begin at a tenth of one: 0.00025 gives "0.250 ms", while 0.00005 gives "50.00 us".
std::string asTime(double seconds) {
  if (seconds >= 1) return fmt::format("{:.2f} s", seconds);
  if (seconds >= 1e-4) return fmt::format("{:.3f} ms", seconds * 1e3);
  if (seconds >= 1e-6) return fmt::format("{:.2f} us", seconds * 1e6);
  return fmt::format("{:.1f} ns", seconds * 1e9);
}

std::string asRatio(double ratio) { return fmt::format("{:.2f} x", ratio); }

/// Keeps each benchmark's best repetition: whatever else the machine does can only make one slower.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  // False would make the library stop before the first benchmark.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Leaves out suffixes such as "/real_time" that the library adds to the full name, so a
      // figure can name the plain function. Arguments stay: `work` run with 64 becomes "work/64".
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
      if (run.error_occurred) {
        failures_[name] = run.error_message;
      } else if (run.run_type == Run::RT_Iteration && run.counters.contains(std::string(bench::failedCounter))) {
        failures_[name] = run.report_label;
      } else if (run.run_type == Run::RT_Iteration) {
        // The accumulated time covers the whole loop: 0.05 s over 100 iterations is 0.5 ms each.
        // The summary rows that the library adds for repetitions are of another run type and match
        // no branch here.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        // `emplace` keeps an entry that is already there, so `best` refers to the earlier best or
        // to the time just added.
        double& best = seconds_.emplace(name, seconds).first->second;
        best = std::min(best, seconds);
        repetitions_[name].push_back(seconds);
        remarks_[name] = run.report_label;
      }
    }
  }

  /// False when something could not be measured. A missed target only shows in its row, since a busy machine can cause
  /// one.
  bool print(const std::vector<bench::Figure>& figures) const {
    for (const auto& [name, seconds] : seconds_) {
      const std::string& remark = remarks_.at(name);
      fmt::print("  {:<58} {:>10}{}\n", name, asTime(seconds), remark.empty() ? "" : "   " + remark);
    }
    for (const auto& [name, reason] : failures_) fmt::print("  {:<58} FAILED: {}\n", name, reason);
    bool complete = failures_.empty();
    // `&=` does not short-circuit, so the remaining figures are still printed after one that was
    // not measured.
    for (const bench::Figure& figure : figures) complete &= print(figure);
    return complete;
  }

 private:
  bool print(const bench::Figure& figure) const {
    const bool isRatio = !figure.baseline.empty();
    if (!seconds_.contains(figure.measured) || (isRatio && !seconds_.contains(figure.baseline))) {
      fmt::print("{:<60} NOT MEASURED\n", figure.title);
      return false;
    }
    const double value = figure.growth ? medianRatio(figure)
                                       : seconds_.at(figure.measured) / (isRatio ? seconds_.at(figure.baseline) : 1);
    const auto shown = isRatio ? asRatio : asTime;
    if (!figure.target) {
      fmt::print("{:<60} {:>10}\n", figure.title, shown(value));
      return true;
    }
    fmt::print("{:<60} {:>10}   target {:>10}   {}\n", figure.title, shown(value), shown(*figure.target),
               value <= *figure.target ? "met" : "MISSED");
    return true;
  }

  /// Of the repetitions that both sides had.
  double medianRatio(const bench::Figure& figure) const {
    const std::vector<double>& measured = repetitions_.at(figure.measured);
    const std::vector<double>& baseline = repetitions_.at(figure.baseline);
    std::vector<double> ratios;
    for (std::size_t index = 0; index < std::min(measured.size(), baseline.size()); ++index) {
      ratios.push_back(measured[index] / baseline[index]);
    }
    // There is at least one ratio, since `print` has found both names in `seconds_`, which is
    // filled together with `repetitions_`. For 1.9, 2.0, 2.2 and 9.0 the result is 2.1, which the
    // outlier does not move.
    std::ranges::sort(ratios);
    const std::size_t middle = ratios.size() / 2;
    return ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
  }

  std::map<std::string, double> seconds_;
  /// Each repetition's time, in the order in which they ran.
  std::map<std::string, std::vector<double>> repetitions_;
  std::map<std::string, std::string> remarks_;
  std::map<std::string, std::string> failures_;
};

}  // namespace

int main(int argc, char** argv) {
  // Short repetitions in a shuffled order give both sides of a ratio the same machine. The command line overrides them.
  std::vector<std::string> words{argv[0], "--benchmark_repetitions=15", "--benchmark_min_time=0.05",
                                 "--benchmark_enable_random_interleaving=true"};
  words.insert(words.end(), argv + 1, argv + argc);
  std::vector<char*> arguments;
  // These point into the strings of `words`, which must not change or grow from here on.
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  // `Initialize` has removed the flags it knows, so whatever is left is a mistake on the command
  // line.
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  engine::shutDownServices();
  return times.print(bench::figures()) ? 0 : 1;
}
