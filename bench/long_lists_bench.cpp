// Long lists, rebuilt from a reply on their open screen: the mercenaries of a cross-server boss room, the goods of the
// exchange shop and the events. Ten times the rows may cost at most a little more than ten times the time.

#include <fmt/format.h>

#include <optional>
#include <string>

#include "bench/support/figures.h"
#include "bench/support/running_game.h"
#include "net/dispatcher.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

struct LongList {
  LayerId screen;
  std::string_view command;
  std::string_view listKey;
  /// One row, in the language of the answer files, with "<i>" for its index.
  std::string_view row;
  /// The events build their list when they open, from what the reply left in the model; the others rebuild theirs
  /// when the reply comes.
  bool builtOnOpening = false;
};

constexpr LongList bossRoom{LayerId::AtlasServerBoss, "sr.merinfo", "list",
                            R"({"mid": <i>, "mname": "Hired <i>", "cid": 20002, "lv": 30})"};
constexpr LongList exchangeShop{LayerId::ExchangeShop, "door.getshop", "list",
                                R"({"id": 10031, "num": 5, "price": <i>, "lv": 0, "nid": 10031, "icon": 10031})"};
constexpr LongList events{LayerId::Activity, "act.getlist", "acts",
                          R"({"id": <i>, "type": 1, "name": "Event <i>", "icon": 1})", true};

sfs::Object replyWithRows(bench::RunningGame& game, const LongList& list, int rows) {
  sfs::Array entries;
  for (int index = 0; index < rows; ++index) {
    std::string row(list.row);
    for (std::size_t at; (at = row.find("<i>")) != std::string::npos;) row.replace(at, 3, std::to_string(index + 1));
    entries.push_back(game.server.expand(row));
  }
  return {{"ret", 0}, {"gold", 2000}, {std::string(list.listKey), std::move(entries)}};
}

/// The screen, opened as the route sweep opens it.
std::optional<sandbox::PopupOpening> open(bench::RunningGame& game, LayerId screen) {
  std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(game.driver, game.server, screen);
  if (!opening) return std::nullopt;
  opening->father ? openPopupOn(*opening->father, screen, PopupOpenStyle::Plain, opening->argument)
                  : openPopup(screen, PopupOpenStyle::Plain, opening->argument);
  game.settle();
  return opening;
}

int nodesUnder(const Node& node) {
  int count = 1;
  for (const Node* child : node.children()) count += nodesUnder(*child);
  return count;
}

void rebuild(benchmark::State& state, const LongList& list) {
  bench::RunningGame game;
  const std::optional<sandbox::PopupOpening> opening = open(game, list.screen);
  if (!opening) return state.SkipWithError("the screen did not open");
  const sfs::Object reply = replyWithRows(game, list, static_cast<int>(state.range()));
  const PopupRoute& route = *routeTable().find(list.screen);
  int nodes = 0;
  for (auto _ : state) {
    if (list.builtOnOpening) {
      state.PauseTiming();
      NetPort::dispatchReply(list.command, reply);
      state.ResumeTiming();
      const Owned<UILayer> screen = route.build(opening->argument, nullptr);
      state.PauseTiming();
      nodes = nodesUnder(*screen);
    } else {
      NetPort::dispatchReply(list.command, reply);
      state.PauseTiming();
      nodes = nodesUnder(*engine::director().runningScene());
    }
    // What was replaced goes at the end of the frame.
    engine::director().step();
    state.ResumeTiming();
  }
  // What was built, so that a list that stayed short shows.
  state.SetLabel(fmt::format("{} nodes", nodes));
}

void bossRoomMercenaries(benchmark::State& state) { rebuild(state, bossRoom); }
void exchangeShopGoods(benchmark::State& state) { rebuild(state, exchangeShop); }
void eventList(benchmark::State& state) { rebuild(state, events); }

BENCHMARK(bossRoomMercenaries)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(exchangeShopGoods)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(eventList)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace

std::vector<bench::Figure> bench::figures() {
  return {growthAtMost("The boss room's 20,000 mercenaries against 2,000", "bossRoomMercenaries/20000",
                       "bossRoomMercenaries/2000", 12),
          growthAtMost("The exchange shop's 20,000 goods against 2,000", "exchangeShopGoods/20000",
                       "exchangeShopGoods/2000", 12),
          growthAtMost("20,000 events against 2,000", "eventList/20000", "eventList/2000", 12)};
}
