// A seeded monkey plays the veteran, and a newcomer through the tutorial. Each run of the veteran goes to the screens
// of its share one after another, with a short random walk from each, and plays freely once it has seen them: between
// them, the short runs open every screen of the game. MONKEY_STEPS and MONKEY_SEED make a run longer, or another one:
//
//     MONKEY_STEPS=25000 ./check flows/Monkey

#include <fmt/ranges.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <ranges>
#include <set>
#include <variant>
#include <vector>

#include "app/comnet_server_layer.h"
#include "game/native_entry.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/random.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/text/keyboard.h"
#include "sandbox/host/driver/ledger.h"
#include "screens/adventure/carnival/carnival_bg_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "tests/flows/closing.h"
#include "tests/flows/route_samples.h"
#include "tests/flows/route_tally.h"
#include "tests/flows/tap_points.h"
#include "ui/router/route_table.h"

namespace {

constexpr int shortRun = 250;
/// So many steps in a row without any reaction mean that touches are blocked.
constexpr int patience = 250;
/// The steps of a block and what led to it, with their log lines.
constexpr std::size_t rememberedLines = 2000;
/// The runs of the veteran, each of which sees its own share of the screens first.
constexpr int veteranRuns = 10;
/// Out of how many steps one disturbs the game.
constexpr int disturbOdds = 25;
/// While the run has screens of its share still to see, it goes to one after a walk of at most so many steps.
constexpr int longestWalk = 6;

int setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

class Monkey : public RouteSamples, public testing::WithParamInterface<int> {
 protected:
  explicit Monkey(sandbox::Player player = sandbox::Player::Veteran) : newcomer_(player == sandbox::Player::New) {
    chance_.seed(setting("MONKEY_SEED", 0) + GetParam());
    earlierListener_ = engine::setLogListener([this](std::string_view line) {
      // Every button clicks, and every request waits.
      if (line.starts_with("sound = ") || line.starts_with("addWaitLayer")) reacted_ = true;
      remember(std::string(line));
      if (earlierListener_) earlierListener_(line);
    });
  }
  ~Monkey() override { engine::setLogListener(earlierListener_); }

  void play(int steps) {
    tally_.emplace(built_);
    for (int step = 0, quietSteps = 0, walked = 0, walk = 0; step < steps && !HasFailure(); ++step, ++walked) {
      const std::vector<UILayer*> before = sandbox::allShown<UILayer>();
      reacted_ = false;
      // Anything but a touch would get a stuck game moving again, and so hide it.
      const bool seeing = !newcomer_ && !unseen(share()).empty();
      if (quietSteps == 0 && seeing && walked >= walk) {
        goElsewhere();
        walked = 0;
        walk = 1 + chance_.below(longestWalk);
      } else {
        quietSteps == 0 && chance_.below(disturbOdds) == 0 ? disturb() : touch();
      }
      for (const std::string& fault : books_.takeFaults()) ADD_FAILURE() << "the books: " << fault;
      quietSteps = reacted_ || sandbox::allShown<UILayer>() != before ? 0 : quietSteps + 1;
      EXPECT_LT(quietSteps, patience) << "touches stay blocked";
      if (HasFailure()) report(step);
      firedEvents();
      server.forgetReceived();
    }
    const std::vector<sandbox::Route> unbuilt = tally_->unbuilt();
    fmt::print("reached {} of {} routes that build a screen; not:\n  {}\n", tally_->watched() - unbuilt.size(),
               tally_->watched(), fmt::join(unbuilt | std::views::transform(sandbox::describeRoute), "\n  "));
  }

 private:
  template <class List>
  auto oneOf(const List& list) {
    return list[chance_.below(static_cast<int>(std::size(list)))];
  }

  Point anywhere() { return engine::winSize().at({chance_.between(0, 1), chance_.between(0, 1)}); }

  /// Mostly on a touch area, and of those mostly on one of the screen on top.
  Point somewhere() {
    std::vector<TapPoint> points = tapPointsUnder(scene());
    if (points.empty() || chance_.below(8) == 0) return anywhere();
    constexpr std::size_t topmost = 12;
    if (points.size() > topmost && chance_.below(2) == 0) points.erase(points.begin(), points.end() - topmost);
    // Mostly one that has not been touched yet, so that a screen's own roads are walked before its known ones.
    std::vector<TapPoint> untouched = points;
    std::erase_if(untouched, [this](const TapPoint& each) { return touched_.contains(each.name); });
    const TapPoint& chosen = !untouched.empty() && chance_.below(4) != 0 ? oneOf(untouched) : oneOf(points);
    touched_.insert(chosen.name);
    return chosen.point;
  }

  void touch() {
    constexpr std::string_view texts[] = {
        "Marrow\n",
        "12\n",
        "\n",
        "\b\b",
        "-999999999999\n",
        "#ff0000@\\01\\\"%\n",
        "风暴🌩\n",
        "a text that goes on and on and on for far longer than any field expects it to\n"};
    const int choice = chance_.below(20);
    if (engine::keyboard().isOpen() && choice < 14) {
      driver.type(oneOf(texts));
    } else if (choice < 16) {
      const Point point = somewhere();
      remember(fmt::format("> tap {:.0f} {:.0f}", point.x, point.y));
      driver.tap(point);
    } else if (choice < 18) {
      const Point from = somewhere(), to = somewhere();
      remember(fmt::format("> drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
      driver.drag(from, to);
    } else {
      wait(0.5);
    }
    frames(chance_.below(6));
  }

  void disturb() {
    switch (chance_.below(8)) {
      case 0:
        remember("> background");
        NativeEntry::enterBackground();
        frames(chance_.below(30));
        return NativeEntry::enterForeground();
      case 1:
        remember("> drop the connection");
        server.dropConnections();
        return frames(2);
      default: return goElsewhere();
    }
  }

  /// Left alone, the monkey would seldom find its way to most screens. It goes to one that it has not seen yet while
  /// there is one. The newcomer's tutorial leads the way instead, and a lost game goes back to the same role.
  void goElsewhere() {
    if (newcomer_) {
      if (client().isServerConnected()) return wait(0.5);
      remember("> come back");
      // The routes are the game's, and a launch makes them anew.
      tally_.reset();
      relaunch();
      tally_.emplace(built_);
      tapSignIn();
      // The monkey may have signed in afresh, as an account without a role.
      return enterOrCreateRole();
    }
    if (!client().isServerConnected() || client().getMyIntVar("dbid") != sandbox::veteran::roleId) {
      remember("> start afresh");
      tally_.reset();
      quit();
      signIn();
      tally_.emplace(built_);
    }
    const sandbox::Route route = nextRoute();
    goneTo_.insert(route);
    goHome();
    remember("> " + sandbox::describeRoute(route));
    if (const auto* next = std::get_if<SceneId>(&route)) {
      const RouteArgument argument = prepare(*next);
      open(*next, SceneId::Home, argument);
    } else {
      const LayerId id = std::get<LayerId>(route);
      const Opening opening = prepare(id);
      // One with no father has none to hide.
      opening.father ? openPopupOn(*opening.father, id, PopupOpenStyle::Plain, opening.argument)
                     : openPopup(id, PopupOpenStyle::Plain, opening.argument);
      settle();
    }
    // These screens have no buttons: the first is only ever shown for a lost connection, the other behind a fight.
    if (shown<ComnetServerLayer>()) server.dropConnections();
    if (shown<CarnivalBgLayer>()) open(SceneId::Home);
  }

  /// Back on the home screen without what was opened over it, closed as its close buttons would. When it is not the
  /// running scene, or what is open over it does not close, the home screen is built anew, and shown without the
  /// loading scene, which taps pass through often enough.
  void goHome() {
    constexpr int closings = 3;
    for (int round = 0; round < closings && home_.get() == &scene(); ++round) {
      const std::vector<Handle<UILayer>> opened = outermostShownBut(homeScreens_);
      if (opened.empty()) return;
      closeEach(opened);
      settle();
    }
    engine::director().replaceScene(routeTable().find(SceneId::Home)->build(SceneId::None, {}));
    settle();
    home_ = &scene();
    homeScreens_ = screensUnder(scene());
  }

  /// Not the tutorial's overlay, which leads only a newcomer, and the newcomer's runs with it.
  static std::vector<LayerId> popupsToGoTo() {
    std::vector<LayerId> ids = routeTable().layerIds();
    std::erase(ids, LayerId::Teach);
    return ids;
  }

  static std::vector<sandbox::Route> allRoutes() {
    std::vector<sandbox::Route> routes;
    for (const SceneId id : routeTable().sceneIds()) routes.emplace_back(id);
    for (const LayerId id : popupsToGoTo()) routes.emplace_back(id);
    return routes;
  }

  /// Every so many of the routes, so that the runs of the veteran see all of them between them.
  std::vector<sandbox::Route> share() const {
    const std::vector<sandbox::Route> all = allRoutes();
    std::vector<sandbox::Route> routes;
    for (std::size_t i = GetParam() % veteranRuns; i < all.size(); i += veteranRuns) routes.push_back(all[i]);
    return routes;
  }

  /// Those that have built no screen and were not gone to before; an id that only starts something builds none.
  std::vector<sandbox::Route> unseen(std::vector<sandbox::Route> routes) const {
    std::erase_if(routes, [this](sandbox::Route route) { return built_.contains(route) || goneTo_.contains(route); });
    return routes;
  }

  /// One of the run's share that it has not seen, else any that it has not seen; else a pop-up mostly.
  sandbox::Route nextRoute() {
    if (const std::vector<sandbox::Route> mine = unseen(share()); !mine.empty()) return oneOf(mine);
    if (const std::vector<sandbox::Route> others = unseen(allRoutes()); !others.empty()) return oneOf(others);
    if (chance_.below(4) == 0) return oneOf(routeTable().sceneIds());
    return oneOf(popupsToGoTo());
  }

  void remember(std::string line) {
    recent_.push_back(std::move(line));
    if (recent_.size() > rememberedLines) recent_.pop_front();
  }

  void report(int step) const {
    fmt::print("at step {}, after:\n{}\non screen:\n{}", step, fmt::join(recent_, "\n"), sandbox::describeTree());
  }

  const bool newcomer_;
  engine::Random chance_;
  bool reacted_ = false;
  engine::LogListener earlierListener_;
  std::deque<std::string> recent_;
  std::set<sandbox::Route> built_;
  std::set<sandbox::Route> goneTo_;
  /// The names of the touch areas that have been tapped or dragged from, which name their screen too.
  std::set<std::string> touched_;
  Handle<Scene> home_;
  /// The screens of the home scene as it opened.
  std::vector<Handle<UILayer>> homeScreens_;
  std::optional<RouteTally> tally_;
  /// Whatever the monkey agrees to pay, and is shown to gain, must reach the player's variables.
  sandbox::Ledger books_{driver, server};
};

TEST_P(Monkey, NeitherBreaksNorBlocksTheGame) {
  signIn();
  open(SceneId::Home);
  play(setting("MONKEY_STEPS", shortRun));
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(1, veteranRuns + 1));

class NewcomerMonkey : public Monkey {
 protected:
  NewcomerMonkey() : Monkey(sandbox::Player::New) {}
};

TEST_P(NewcomerMonkey, NeitherBreaksNorBlocksTheTutorial) {
  createRole();
  ASSERT_TRUE(waitFor<TeachLayer>()) << sandbox::describeTree();
  play(setting("MONKEY_STEPS", shortRun));
}

INSTANTIATE_TEST_SUITE_P(, NewcomerMonkey, testing::Values(1, 2));

}  // namespace
