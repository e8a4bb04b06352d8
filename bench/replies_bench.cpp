#include <fmt/format.h>

#include "bench/support/figures.h"
#include "bench/support/running_game.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"

namespace {

/// One reply that does nothing, in the game's table with that many more rows.
void dispatch(benchmark::State& state) {
  const bench::RunningGame game;
  for (int i = 0; i < state.range(); ++i) replyTable().add(fmt::format("filler.command{}", i));
  const sfs::Object reply{{"ret", 0}};
  for (auto _ : state) NetPort::dispatchReply("auc.exit", reply);
}

void bagReply(benchmark::State& state) {
  const bench::RunningGame game;
  const sfs::Value items =
      game.server.expand(fmt::format(R"({{"#": {}, "each": {{"@": "sword", "pos": "$i"}}}})", state.range()));
  // The page names its cells, so each reply replaces the last one's items instead of piling onto them.
  const sfs::Object reply{{"ret", 0}, {"start", 0}, {"end", static_cast<int>(state.range()) - 1}, {"list", items}};
  for (auto _ : state) NetPort::dispatchReply("equ.bag", reply);
}

BENCHMARK(dispatch)->Arg(0)->Arg(50'000);
BENCHMARK(bagReply)->Arg(200)->Arg(2000);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {
      growthAtMost("Dispatch with 50,000 more rows against the game's own table", "dispatch/50000", "dispatch/0", 1.25),
      growthAtMost("A bag reply of 2,000 items against one of 200", "bagReply/2000", "bagReply/200", 12)};
}
