// Every command's sample answer is heard by the screen that shows it, with each of its integers at the top of the
// range, then with each at the bottom: whatever a handler or a screen works out of a server's number stays inside the
// range, which the sanitizers hold it to. So is every screen opened while the player's own numbers (the variables that
// the login snapshot carries) stand at the top of the range, then at the bottom. A command is in here by being in the
// reply table, a screen by being registered; the older arena, which the veteran's server has put away, is swept for the
// player of a server that still runs it. On each screen, once its numbers stand at the end, every button that a finger
// finds is tapped by touch, and what it opens is shown, since some figures show only there.

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/session/session.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "sandbox/host/shortcuts/changed_integers.h"
#include "sandbox/host/shortcuts/command_screens.h"
#include "tests/flows/closing.h"
#include "tests/flows/tap_points.h"
#include "tests/support/game/game.h"

namespace {

using sandbox::Route;

/// The screens are shared out among this many processes, which run side by side. Each finds them all first.
constexpr int blocks = 6;

/// Long enough for a countdown to tick and for what a reply fired to be drawn.
constexpr int framesHeard = engine::Director::framesPerSecond + 2;

/// The player's numbers that the server sends at login and sets as they change, by their live names.
constexpr std::string_view playerNumbers[] = {
    "dbid",    "diamond", "gold",     "coupon", "exp",       "icon",    "level",  "hp",         "atlas",
    "iapbuy",  "vip",     "vipscore", "cage",   "bagpage",   "stock",   "repu",   "teach",      "leagueid",
    "soulcnt", "equidx",  "warrior",  "spirit", "holywater", "blueeng", "redeng", "amuletpage", "glyphspage",
    "refine",  "curio0",  "curio1",   "curio2", "curio3",    "curio4",  "curio5"};

sfs::Object everyPlayerNumberAt(int number) {
  sfs::Object variables;
  for (const std::string_view name : playerNumbers) variables.put(std::string(name), number);
  return variables;
}

/// The value with every integer in it, however deep, set to `number`; "ret" stays.
sfs::Value withEveryInteger(const sfs::Value& value, int number) {
  return sandbox::withIntegersChanged(value, [number](int) { return number; });
}

class EndsSweep : public SignedIn {
 protected:
  explicit EndsSweep(sandbox::Player player = sandbox::Player::Veteran) : SignedIn(player) {
    // A wild id names a picture or a word that no resources have, which the game must survive and need not avoid.
    engine::setMissListener({});
  }

  /// A reply that signs out or starts the game anew leaves no screen to hear the next one.
  bool signInAgainIfOut() {
    if (client().session.netStatus == NetStatus::InGame) return false;
    quit();
    signIn();
    return true;
  }

  /// Every button that a finger finds on the screen is tapped by touch, one after another, and what each opens is
  /// shown, agreed to where it asks, and closed again. A tap that closed the screen or took the game elsewhere leaves
  /// the next to a fresh opening by `reopen`; a scene that a tap asks for is not built, since its route is swept too.
  void tapEveryButton(Handle<Node> screen, const std::function<Handle<Node>()>& reopen) {
    if (!screen) return;
    for (const TapPoint& button : tapPointsUnder(*screen)) {
      if (!screen || !screen->onStage()) screen = reopen();
      if (!screen) return;
      const std::vector<TapPoint> present = tapPointsUnder(*screen);
      const auto like = std::ranges::find_if(present, [&](const TapPoint& each) { return each.isLike(button); });
      if (like == present.end()) continue;
      std::fprintf(stderr, "tapping %s\n", button.name.c_str());
      SCOPED_TRACE("tapping " + button.name);
      const std::vector<Handle<UILayer>> before = screensUnder(scene());
      {
        const SceneHold held([](const SceneRequest&) {});
        tap(like->point);
        settle();
        if (!shownWarning().empty()) {
          confirm();
          settle();
        }
        frames(framesHeard);
      }
      clearPrompts();
      closeEach(outermostShownBut(before));
      settle();
      if (signInAgainIfOut()) screen = {};
    }
  }

  /// The samples at `end`, each heard for a frame: what a screen that a tap closed is opened again with, so that the
  /// taps after it still meet the numbers at the end. Null where one of them signed out or closed the screen.
  Handle<Node> reopenAtEnd(Route route, const std::vector<const sandbox::SampleAnswer*>& heard, int end) {
    Handle<Node> screen = sandbox::showAlone(driver, server, route);
    for (const sandbox::SampleAnswer* sample : heard) {
      if (!screen || !screen->onStage()) return {};
      NetPort::dispatchReply(sample->command, *withEveryInteger(sample->reply, end).get<sfs::Object>());
      frames(1);
      clearPrompts();
      if (signInAgainIfOut()) return {};
    }
    frames(framesHeard);
    clearPrompts();
    return screen;
  }

  /// Each sample with every number at `end`, heard on the screen of the route, which opens again where one closed it,
  /// with the samples that it had heard at the end; then the screen's buttons are tapped.
  void hearAtEnd(Route route, const std::vector<sandbox::SampleAnswer>& samples, int end) {
    Handle<Node> screen;
    // The samples that the screen heard and stayed open through.
    std::vector<const sandbox::SampleAnswer*> kept;
    const auto reopen = [&] {
      std::fprintf(stderr, "opening again with %zu answers at the end\n", kept.size());
      Handle<Node> reopened = reopenAtEnd(route, kept, end);
      // What left the screen open once may close it when heard again; it is then opened as it was at first.
      return reopened && reopened->onStage() ? reopened : sandbox::showAlone(driver, server, route);
    };
    for (const sandbox::SampleAnswer& sample : samples) {
      if (!screen || !screen->onStage()) screen = reopen();
      const std::string where =
          sample.command + " with every number at " + std::to_string(end) + " on " + sandbox::describeRoute(route);
      // Stays in the output of a run that the sanitizers end, which prints no failure.
      std::fprintf(stderr, "%s\n", where.c_str());
      SCOPED_TRACE(where);
      NetPort::dispatchReply(sample.command, *withEveryInteger(sample.reply, end).get<sfs::Object>());
      frames(framesHeard);
      clearPrompts();
      if (signInAgainIfOut()) screen = {};
      if (screen && screen->onStage()) kept.push_back(&sample);
    }
    tapEveryButton(screen, reopen);
  }
};

class NumberEnds : public EndsSweep, public testing::WithParamInterface<int> {
 protected:
  sandbox::CommandScreens findScreens() {
    return sandbox::CommandScreens::learn(driver, server, [this] { signInAgainIfOut(); });
  }

  /// The sample answers by the screen that shows each.
  std::map<Route, std::vector<sandbox::SampleAnswer>> samplesByScreen(const sandbox::CommandScreens& screens) const {
    std::map<Route, std::vector<sandbox::SampleAnswer>> byScreen;
    for (const sandbox::SampleAnswer& sample : server.sampleAnswers()) {
      byScreen[screens.screenOf(sample.command)].push_back(sample);
    }
    return byScreen;
  }
};

TEST_P(NumberEnds, EveryAnswerWithItsNumbersAtAnEndIsShown) {
  const sandbox::CommandScreens screens = findScreens();
  std::fprintf(stderr, "%s\n", screens.tally(replyTable().commands()).c_str());
  const std::map<Route, std::vector<sandbox::SampleAnswer>> byScreen = samplesByScreen(screens);
  for (const int end : {INT_MAX, INT_MIN}) {
    int index = 0;
    for (const auto& [route, samples] : byScreen) {
      if (index++ % blocks != GetParam()) continue;
      hearAtEnd(route, samples, end);
    }
  }
}

TEST_P(NumberEnds, EveryScreenOpensWithThePlayersNumbersAtAnEnd) {
  const std::vector<Route> routes = sandbox::everyRoute();
  for (const int end : {INT_MAX, INT_MIN}) {
    const sfs::Object variables = everyPlayerNumberAt(end);
    setVariables(variables);
    for (std::size_t index = GetParam(); index < routes.size(); index += blocks) {
      const std::string where =
          sandbox::describeRoute(routes[index]) + " with the player's numbers at " + std::to_string(end);
      std::fprintf(stderr, "%s\n", where.c_str());
      SCOPED_TRACE(where);
      const auto opened = [&] {
        Handle<Node> screen = sandbox::showAlone(driver, server, routes[index]);
        // What readied the screen may have paid or earned some; the change is heard by the screen that is open.
        setVariables(variables);
        frames(framesHeard);
        clearPrompts();
        if (signInAgainIfOut()) setVariables(variables);
        // A new id starts the game again at home, and the screen opens once more on the numbers that it now has.
        if (!screen || !screen->onStage()) {
          screen = sandbox::showAlone(driver, server, routes[index]);
          frames(framesHeard);
          clearPrompts();
        }
        std::fprintf(stderr, "%zu buttons\n", screen ? tapPointsUnder(*screen).size() : 0);
        return screen;
      };
      tapEveryButton(opened(), opened);
    }
  }
}

/// The older arena, which a server that has not switched on the honour arena still runs, shows its rivals' heads.
class OlderArenaEnds : public EndsSweep {
 protected:
  OlderArenaEnds() : EndsSweep(sandbox::Player::Servant) {}
};

TEST_F(OlderArenaEnds, EveryAnswerOfTheOlderArenaWithItsNumbersAtAnEndIsShown) {
  std::vector<sandbox::SampleAnswer> samples;
  for (const sandbox::SampleAnswer& sample : server.sampleAnswers()) {
    if (sample.command.starts_with("arena.")) samples.push_back(sample);
  }
  ASSERT_FALSE(samples.empty());
  for (const int end : {INT_MAX, INT_MIN}) hearAtEnd(SceneId::Arena, samples, end);
}

INSTANTIATE_TEST_SUITE_P(, NumberEnds, testing::Range(0, blocks),
                         [](const auto& info) { return "Screens" + std::to_string(info.param); });

}  // namespace
