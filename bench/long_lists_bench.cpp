// Long lists on their open screen: the mercenaries of a cross-server boss room, the goods of the exchange shop, the
// events, the tournament's matches and bets, the arena's honour boxes, the coast's mechas and monsters, the auction's
// offers, the renown and league rankings, the falling prices' rows of the events screen and the social network's
// friends that the Java side hands over. Every row of most of them listens to touches, and some to an event as well.
// Each list is built, from a reply or as its screen opens, and left, as its screen closes. Ten times the rows may cost
// at most a little more than ten times the time.
//
// A leave is taken twice. At once after building, as the screen's own frame would: a list that fits this machine's
// last-level cache is then still in it and a longer one is not, so the ratio also tells the two cache sizes apart.
// And after a look, which is how a player leaves: the screen is drawn for the frames of a second, and then whatever
// else runs meanwhile (the game's other work, the system, other apps) has had the cache, which on the phone is a few
// MiB, smaller than either list. Reading a buffer twice this machine's last-level cache stands in for that, the same
// at both sizes, so both leaves start from a cache that holds none of the list and the ratio is that of the work. The
// limit holds for the leave after a look.

#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/figures.h"
#include "bench/support/frames.h"
#include "bench/support/running_game.h"
#include "client/activity/activity_door.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "net/dispatcher.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "sandbox/host/device/headless_gl.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "screens/shop/activity/activity_kinds.h"
#include "screens/social/friends/friend_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"

namespace {

struct LongList {
  /// How the benchmarks and the figures name it.
  std::string_view name;
  std::string_view title;
  LayerId screen;
  std::string_view command;
  std::string_view listKey;
  /// One row, in the language of the answer files, with "<i>" for its index.
  std::string_view row;
  /// Some screens build their list when they open, from what the reply left in the model; the others rebuild theirs
  /// when the reply comes.
  bool builtOnOpening = false;
  /// Which of the route's samples readies the screen.
  std::size_t sample = 0;
  /// What the reply holds besides its list, in the language of the answer files.
  std::string_view fields = "{}";
  /// What the screen is opened with instead of its sample's argument. Such a screen keeps the first answer to its own
  /// request, and so the server answers that with the long list too.
  RouteArgument (*argument)() = nullptr;
  /// For a list that comes from the Java side rather than in a reply: how it is handed over instead, and what readies
  /// the open screen to show it.
  void (*handOver)(const sfs::Object& reply) = nullptr;
  void (*ready)(Node& screenOrScene) = nullptr;
  /// For a screen that builds its rows a part a frame: the frames between two parts belong to the frame's own figures
  /// (the animations of the rows in the window run in each of them), so only the parts are timed.
  bool aRowAFrame = false;
  /// The whole-number field by which the screen tells a new list from the same one again (the auction's id): each
  /// reply that the build times carries another, so that each builds the list anew, at either length, rather than
  /// bringing the rows of the last one up to date.
  std::string_view newEachTime = {};
};

/// The social network's friends: into the model, and then the word that they have come, as the bridge passes on the
/// Java side's answer.
void handOverFacebookFriends(const sfs::Object& reply) {
  std::vector<FacebookFriendInfo>& friends = model().friends.facebookFriends;
  friends.clear();
  for (const sfs::Value& row : *reply.get<sfs::Array>("list")) {
    const sfs::Object& entry = *row.get<sfs::Object>();
    friends.push_back({.pictureId = *entry.get<std::string>("pic"), .name = *entry.get<std::string>("name")});
  }
  fire(event::facebookGetFriendsSuccess);
}

/// No button leads to the social network's tab, which the screen keeps for later.
void showFacebookTab(Node& screenOrScene) {
  for (FriendLayer* screen : sandbox::allShown<FriendLayer>(&screenOrScene))
    screen->setCurTab(FriendLayer::Tab::Facebook);
}

const LongList lists[] = {
    {"bossRoomMercenaries", "The boss room's {} mercenaries", LayerId::AtlasServerBoss, "sr.merinfo", "list",
     R"({"mid": <i>, "mname": "Hired <i>", "cid": 20002, "lv": 30})"},
    {"exchangeShopGoods", "The exchange shop's {} goods", LayerId::ExchangeShop, "door.getshop", "list",
     R"({"id": 10031, "num": 5, "price": <i>, "lv": 0, "nid": 10031, "icon": 10031})"},
    {"eventList", "{} events", LayerId::Activity, "act.getlist", "acts",
     R"({"id": <i>, "type": 1, "name": "Event <i>", "icon": 1})", true},
    {"tourMyMatches", "The tournament's {} matches of the player", LayerId::TourMyRace, "tour.getmymatch", "list",
     R"({"@": "myTourMatch", "round": 8, "userid2": <i>, "name2": "Rival <i>", "icon2": 41, "id": <i>, "repu": 500,
         "coupon": 50})",
     true},
    {"tourServerMatches", "The tournament's {} matches between servers", LayerId::TourMyRace, "tour.getservermatch",
     "list",
     R"({"@": "serverMatch", "round": 4, "userid1": <i>, "userid2": <i>, "name1": "West <i>", "name2": "East <i>"})",
     true, 1},
    {"tourMyBets", "The tournament's {} bets", LayerId::TourMyBet, "tour.getmybet", "list",
     R"({"id": <i>, "season": 12, "round": 8, "stake": 1, "bplayer": 3002, "win": 3002, "getprize": false, "id1": 3002,
         "name1": "Corvin", "icon1": 46, "id2": <i>, "name2": "Rival <i>", "icon2": 27})",
     true},
    {"arenaHonourBoxes", "The arena's {} honour boxes", LayerId::ArenaNewHonourBox, "arena1.inithonbox", "honbox",
     R"({"hon": <i>, "boxid": <i>, "nid": 40001, "icon": 1, "rec": false})"},
    // Its lines come a few a frame after the answer's, as the coast shop's rows do.
    {"coastFactoryMechas", "The coast factory's {} mechas", LayerId::DefCoastFactory, "coast.leamechalist", "mechas",
     R"({"mid": <i>, "mname": "Hull <i>", "cid": 20202, "uid": 3002, "uname": "Corvin", "lv": 9, "exp": 200,
         "upexp": 1100, "durable": 100})",
     false, 0, "{}", nullptr, nullptr, nullptr, true},
    {"coastShopMechas", "The coast shop's {} mechas", LayerId::DefCoastShop, "coast.mechalist", "mechas",
     R"({"@": "mechaSkills", "id": <i>, "name": "Hull <i>", "cid": 20201, "hon": 5000, "buy": true, "desc": "Slow."})",
     false, 0, "{}", nullptr, nullptr, nullptr, true},
    {"coastMonsterTeam", "The coast's {} monsters in a team panel", LayerId::DefCoastEnemyTeamOption,
     "coast.monsterteam", "teams", R"({"mid": <i>, "mname": "Ogre <i>", "cid": 20101})"},
    // The same offers again would be of the same auction, and bring its rows up to date: each is of a new one.
    {"auctionOffers", "The auction's {} offers", LayerId::Auction, "auc.getinfo", "list",
     R"({"id": <i>, "item": {"id": 10049, "qty": 5}, "currency": 90001, "price": <i>, "min": 5, "me": false})", false,
     0, R"({"id": 9, "endtime": 3600, "num": 0, "des": "Everything must go."})", nullptr, nullptr, nullptr, false,
     "id"},
    {"rankList", "The renown ranking's {} heroes", LayerId::RankList, "sys.getrank", "list",
     R"({"id": <i>, "name": "Hero <i>", "icon": 41, "repu": <i>, "rank": <i>, "lv": 30})"},
    // A page of leagues is added to those shown, which stay.
    {"leagueRanking", "The league ranking's {} leagues", LayerId::LeagueRank, "lea.getrank", "list",
     R"({"id": <i>, "name": "Company <i>", "mname": "Runa", "rank": <i>, "lv": 1, "cur": 5, "max": 22,
         "intro": "Newly founded."})"},
    {"eventDropRows", "The falling prices' {} rows", LayerId::Activity, "act.init11", "det",
     R"({"detid": <i>, "max": 20, "currency": 90001, "cur": 100, "nextpeo1": 4, "nextpeo2": 5, "nextpri": 90,
         "items": [{"id": 10049, "qty": 1}]})",
     false, 0, R"({"id": 11, "time": 86400, "desc": "The more heroes ask for it, the lower the price falls."})",
     [] { return RouteArgument(FirstActivity{activityType::priceDrop}); }},
    {"facebookFriends", "The social network's {} friends", LayerId::Friend, "", "list",
     R"({"pic": "p<i>", "name": "Friend <i>"})", false, 0, "{}", nullptr, handOverFacebookFriends, showFacebookTab},
};

/// The rows reach the open screen.
void deliver(const LongList& list, const sfs::Object& reply) {
  list.handOver ? list.handOver(reply) : NetPort::dispatchReply(list.command, reply);
}

sfs::Object replyWithRows(bench::RunningGame& game, const LongList& list, int rows) {
  sfs::Array entries;
  for (int index = 0; index < rows; ++index) {
    std::string row(list.row);
    for (std::size_t at; (at = row.find("<i>")) != std::string::npos;) row.replace(at, 3, std::to_string(index + 1));
    entries.push_back(game.server.expand(row));
  }
  sfs::Object reply{{"ret", 0}, {"gold", 2000}};
  const sfs::Value fields = game.server.expand(list.fields);
  for (const sfs::Entry& field : *fields.get<sfs::Object>()) reply.put(field.key, field.value);
  reply.put(list.listKey, std::move(entries));
  return reply;
}

/// The screen's route, readied as the route sweep readies it.
std::optional<sandbox::PopupOpening> prepare(bench::RunningGame& game, const LongList& list) {
  std::optional<sandbox::PopupOpening> opening =
      sandbox::prepareRoute(game.driver, game.server, list.screen, list.sample);
  if (opening && list.argument) opening->argument = list.argument();
  return opening;
}

/// The screen, opened as the route sweep opens it.
std::optional<sandbox::PopupOpening> open(bench::RunningGame& game, const LongList& list, const sfs::Object& reply) {
  std::optional<sandbox::PopupOpening> opening = prepare(game, list);
  if (!opening) return std::nullopt;
  if (list.argument) game.server.answerNext(list.command, reply);
  opening->father ? openPopupOn(*opening->father, list.screen, PopupOpenStyle::Plain, opening->argument)
                  : openPopup(list.screen, PopupOpenStyle::Plain, opening->argument);
  game.settle();
  return opening;
}

// What each benchmark times, in a function of its own, so that a profiler can be pointed at just that. The game
// builds a screen, and hears a reply, within a frame, which asks the disk once for each of the layouts and pictures
// that its rows name: so do these.

[[gnu::noinline]] UILayer* buildOnStage(const PopupRoute& route, const RouteArgument& argument, Node& scene) {
  const engine::files::FindOnce asInAFrame;
  Owned<UILayer> built = route.build(argument, &scene);
  return built ? scene.addChild(std::move(built)) : nullptr;
}

[[gnu::noinline]] void deliverRows(const LongList& list, const sfs::Object& reply) {
  const engine::files::FindOnce asInAFrame;
  deliver(list, reply);
}

/// The reply that each timed build hears: the same one, or one of a new list each time.
class Replies {
 public:
  Replies(const LongList& list, sfs::Object reply) : key_(list.newEachTime), reply_(std::move(reply)) {}
  const sfs::Object& next() {
    if (!key_.empty()) reply_.put(key_, reply_.getOr(key_, 0) + 1);
    return reply_;
  }

 private:
  std::string key_;
  sfs::Object reply_;
};

/// A screen that builds its rows a part a frame, as the coast shop does, has its list only once its frames have built
/// them all.
void buildParts(Node& screenOrScene) {
  while (!staged::buildNext(screenOrScene)) engine::director().step();
}

[[gnu::noinline]] bool buildAPart(Node& screenOrScene) { return staged::buildNext(screenOrScene); }

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// As `buildParts`, answering the seconds that the parts took and no more: the rest of each frame belongs to the
/// figures of the rows in the window, whose animations every frame advances. Each part is built first thing in its
/// frame, before the screen's own timer would build it, and timed by a clock of its own: a pause and a resume of the
/// benchmark's timers cost some 7 us here, and two of each a part would add a tenth or a fifth to the part.
double timeParts(Node& screenOrScene) {
  double seconds = 0;
  for (bool done = false; !done;) {
    engine::scheduler().mainThread().post([&] {
      const Clock::time_point start = Clock::now();
      done = buildAPart(screenOrScene);
      seconds += secondsSince(start);
    });
    engine::director().step();
  }
  return seconds;
}

[[gnu::noinline]] void leaveScreen(UILayer& screen) {
  screen.removeFromParent();
  engine::director().step();
}

int nodesUnder(const Node& node) {
  int count = 1;
  for (const Node* child : node.children()) count += nodesUnder(*child);
  return count;
}

void rebuild(benchmark::State& state, const LongList& list) {
  bench::RunningGame game;
  Replies replies(list, replyWithRows(game, list, static_cast<int>(state.range())));
  const std::optional<sandbox::PopupOpening> opening = open(game, list, replies.next());
  if (!opening) return state.SkipWithError("the screen did not open");
  const PopupRoute& route = *routeTable().find(list.screen);
  Node& scene = *engine::director().runningScene();
  if (list.ready) list.ready(scene);
  int nodes = 0;
  // Each build, timed or not. The first few are not, so that every timed one replaces a list as long as its own, with
  // the screen's layouts, pictures and words already known, at either length: else the few rows' figure would be the
  // mean of a first build and many later ones, and the many rows' that of a first build alone. Nor are the next two,
  // while the process's heap grows to hold two such lists at once, the old one and the new: the memory that the few
  // rows take is mostly there from the game's start, and that of the many rows is got from the system page by page,
  // which took the first two builds of 20,000 rows half as long again as the later ones.
  const auto build = [&](bool timed) {
    const auto pause = [&] {
      if (timed) state.PauseTiming();
    };
    const auto resume = [&] {
      if (timed) state.ResumeTiming();
    };
    const sfs::Object& reply = replies.next();
    if (list.builtOnOpening) {
      pause();
      NetPort::dispatchReply(list.command, reply);
      resume();
      // On stage, where its rows start listening to touches.
      UILayer* screen = buildOnStage(route, opening->argument, scene);
      if (!screen) return false;
      buildParts(*screen);
      pause();
      nodes = nodesUnder(*screen);
      screen->removeFromParent();
    } else if (list.aRowAFrame) {
      const Clock::time_point start = Clock::now();
      deliverRows(list, reply);
      const double delivered = secondsSince(start);
      const double parts = timeParts(scene);
      if (timed) state.SetIterationTime(delivered + parts);
      pause();
      nodes = nodesUnder(*engine::director().runningScene());
    } else {
      deliverRows(list, reply);
      buildParts(scene);
      pause();
      nodes = nodesUnder(*engine::director().runningScene());
    }
    // What was replaced goes at the end of the frame.
    engine::director().step();
    resume();
    return true;
  };
  for (int untimed = 0; untimed < 3; ++untimed) {
    if (!build(false)) return state.SkipWithError("the screen did not build");
  }
  for (auto _ : state) {
    if (!build(true)) return state.SkipWithError("the screen did not build");
  }
  // What was built, so that a list that stayed short shows.
  state.SetLabel(fmt::format("{} nodes", nodes));
}

/// Whatever else runs while the player looks, which leaves none of the list in the cache: the reading of a buffer
/// twice the last-level cache.
void takeTheCache() {
  static std::vector<char> buffer = [] {
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    return std::vector<char>(2 * static_cast<std::size_t>(cache > 0 ? cache : 32L << 20), 1);
  }();
  constexpr std::size_t line = 64;
  char sum = 0;
  for (std::size_t at = 0; at < buffer.size(); at += line) sum = static_cast<char>(sum + buffer[at]);
  benchmark::DoNotOptimize(sum);
}

/// When the player leaves the screen.
enum class Moment { AtOnce, AfterALook };

/// The screen closes with its list, and the frame ends.
void leave(benchmark::State& state, const LongList& list, Moment moment) {
  bench::RunningGame game;
  const std::optional<sandbox::PopupOpening> opening = prepare(game, list);
  if (!opening) return state.SkipWithError("the screen's route was not ready");
  game.settle();
  const sfs::Object reply = replyWithRows(game, list, static_cast<int>(state.range()));
  const PopupRoute& route = *routeTable().find(list.screen);
  Node& father = opening->father ? *opening->father : *engine::director().runningScene();
  std::optional<sandbox::HeadlessGl> gl;
  if (moment == Moment::AfterALook) {
    if (!gl.emplace(engine::director().frameSize()).ok()) return state.SkipWithError("no GL context");
    engine::renderer().drawFrame();
  }
  int nodes = 0;
  // Each leave, timed or not. The first is not, as the first builds are not: the game keeps the list of nodes that a
  // frame frees, and the heap, as long as the longest list that it has left, and the first leave of a list as long
  // as this one would time their growing to that length as well, once at either length. A repetition of the few rows
  // leaves them several times and one of the many rows once, so that the many rows' figure would be that of a first
  // leave alone.
  const auto buildAndLeave = [&](bool timed) {
    if (list.builtOnOpening) NetPort::dispatchReply(list.command, reply);
    Owned<UILayer> built = route.build(opening->argument, &father);
    if (!built) return false;
    UILayer* screen = father.addChild(std::move(built));
    if (list.ready) list.ready(*screen);
    if (!list.builtOnOpening) deliver(list, reply);
    buildParts(*screen);
    nodes = nodesUnder(*screen);
    if (moment == Moment::AfterALook) {
      for (int frame = 0; frame < engine::Director::framesPerSecond; ++frame) bench::runFrame();
      takeTheCache();
    }
    if (timed) state.ResumeTiming();
    leaveScreen(*screen);
    if (timed) state.PauseTiming();
    return true;
  };
  if (!buildAndLeave(false)) return state.SkipWithError("the screen did not build");
  for (auto _ : state) {
    state.PauseTiming();
    if (!buildAndLeave(true)) return state.SkipWithError("the screen did not build");
    state.ResumeTiming();
  }
  state.SetLabel(fmt::format("{} nodes", nodes));
}

/// The lengths compared: a list and one ten times as long.
constexpr std::pair<int, int> lengths{2000, 20'000};

std::string withThousands(int rows) {
  return rows < 1000 ? fmt::format("{}", rows) : fmt::format("{},{:03}", rows / 1000, rows % 1000);
}

[[maybe_unused]] const bool registered = [] {
  for (const LongList& list : lists) {
    const std::pair<const char*, void (*)(benchmark::State&, const LongList&)> kinds[] = {
        {"build", &rebuild},
        {"leave", [](benchmark::State& state, const LongList& list) { leave(state, list, Moment::AtOnce); }},
        {"leaveAfterALook",
         [](benchmark::State& state, const LongList& list) { leave(state, list, Moment::AfterALook); }},
    };
    for (const auto& [kind, measure] : kinds) {
      benchmark::internal::Benchmark* timed =
          benchmark::RegisterBenchmark(fmt::format("{}/{}", kind, list.name).c_str(),
                                       [measure, &list](benchmark::State& state) { measure(state, list); })
              ->Arg(lengths.first)
              ->Arg(lengths.second)
              ->Unit(benchmark::kMillisecond);
      // Its parts are timed by a clock of their own.
      if (list.aRowAFrame && measure == &rebuild) timed->UseManualTime();
    }
  }
  return true;
}();

}  // namespace

std::vector<bench::Figure> bench::figures() {
  std::vector<Figure> figures;
  for (const LongList& list : lists) {
    const auto [fewRows, manyRows] = lengths;
    const std::string many = fmt::format(fmt::runtime(list.title), withThousands(manyRows));
    const std::string few = withThousands(fewRows);
    const auto sizes = [&](std::string_view kind) {
      return std::pair{fmt::format("{}/{}/{}", kind, list.name, manyRows),
                       fmt::format("{}/{}/{}", kind, list.name, fewRows)};
    };
    const auto [built, builtFew] = sizes("build");
    figures.push_back(growthAtMost(fmt::format("{} built against {}", many, few), built, builtFew, 12));
    const auto [left, leftFew] = sizes("leave");
    figures.push_back(growthShown(fmt::format("{} left at once against {}", many, few), left, leftFew));
    const auto [looked, lookedFew] = sizes("leaveAfterALook");
    figures.push_back(growthAtMost(fmt::format("{} left after a look against {}", many, few), looked, lookedFew, 12));
  }
  return figures;
}
