// Every registered scene and pop-up is opened in three windows, has each of its touch areas tapped, and is closed: for
// the veteran, and for a player whose server answers nothing but "ret" 0. The veteran's are also opened, looked at and
// closed in a phone's window. A screen is in here by being registered.
// Routes are swept in blocks of ten ids, one sign-in a window for the block; a failure names the route, and a leak
// the layout and node of each tap since the screen was opened.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

#include "client/session/session.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "game/routes.h"
#include "platform/engine/action/action_runner.h"
#include "platform/engine/scene/scheduler.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "tests/flows/closing.h"
#include "tests/flows/route_samples.h"
#include "tests/flows/sight_sweep.h"
#include "tests/flows/tap_points.h"
#include "tests/flows/touch_reach.h"
#include "tests/support/ui/cut_text.h"
#include "ui/list/scroll_list.h"
#include "ui/prompt/waiting_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

using sandbox::Route;

/// The routes whose ids share a ten, swept in one process: the sign-in, which costs more than most screens' taps, is
/// paid once a window for all of them. A route added to the game joins its block by its id.
struct Block {
  std::vector<Route> routes;
  bool bareServer;
  std::string name;
  /// The sales channel that the device reports.
  int channel = 0;

  friend void PrintTo(const Block& block, std::ostream* out) { *out << block.name; }
};

constexpr int idsABlock = 10;
/// How many times each route is swept in its block: SWEEP_ROUNDS=3 shows what three times the routes would cost at the
/// least, since the later rounds find the route's files already read.
const int rounds = [] {
  const char* text = std::getenv("SWEEP_ROUNDS");
  return text ? std::max(1, std::atoi(text)) : 1;
}();
struct SweptWindow {
  Size size;
  /// Whether every area is tapped there too; else the screens are opened, looked at and closed.
  bool taps;
};
/// A tablet's and older phones' windows, and a phone's of today, 20:9, where each route is looked at as it opens.
constexpr SweptWindow windows[] = {{{960, 640}, true}, {{1136, 640}, true}, {{1024, 768}, true}, {{2400, 1080}, false}};
/// Longer than a screen's entrance, and than what a tap sets off, take to come to rest.
constexpr int reactionFrames = engine::Director::framesPerSecond / 2;
/// Longer than what outlasts that half second takes to end: a pop-up's entrance once its pictures are ready, a gain
/// that floats up, a rival's leap.
constexpr int settlingFrames = engine::Director::framesPerSecond * 6;
/// The frames of an entrance, or of what a tap sets off, on which the swept screen is touched while it moves.
constexpr int framesTouchedInMotion[] = {1, 4, 10};

template <class Id>
void addBlocks(std::vector<Block>& blocks, const std::vector<Id>& ids, bool bare) {
  const std::string kind = std::is_same_v<Id, SceneId> ? "Scenes" : "Popups";
  for (const Id id : ids) {
    const int first = static_cast<int>(id) / idsABlock * idsABlock;
    const std::string name = fmt::format("{}{}to{}_{}", kind, first, first + idsABlock - 1, bare ? "Bare" : "Veteran");
    if (blocks.empty() || blocks.back().name != name) blocks.push_back({{}, bare, name});
    blocks.back().routes.emplace_back(id);
  }
}

/// The top-up screens again on each sales channel that gives them a layout of their own: one that tops up any amount,
/// one that pays by MOL Points, and one that sells by text message.
void addChannelBlocks(std::vector<Block>& blocks) {
  for (const int channel : {800000, 800036, 12}) {
    blocks.push_back(
        {{LayerId::Charge, LayerId::GiftCharge}, false, fmt::format("TopUpOnChannel{}_Veteran", channel), channel});
  }
}

std::vector<Block> everyBlock() {
  RouteTable table;
  addAllRoutes(table);
  std::vector<Block> blocks;
  // A scene that opens the scene below a pop-up is swept as that scene.
  std::vector<SceneId> scenes = table.sceneIds();
  std::erase_if(scenes, [&](SceneId id) { return table.find(id)->below.has_value(); });
  for (const bool bare : {false, true}) {
    addBlocks(blocks, scenes, bare);
    addBlocks(blocks, table.layerIds(), bare);
  }
  addChannelBlocks(blocks);
  return blocks;
}

/// Text that reaches past the window by design is allowed, and only past the window.
bool isAllowed(const CutText& cut) {
  return cut.why.ends_with("of the window") && sandbox::leavesTheWindowByDesign(cut.where);
}

struct Census {
  std::size_t nodes = Node::liveCount();
  std::size_t subscriptions = EventListener::sharedEventListener().subscriptionCount();
  std::size_t timers = engine::scheduler().timerCount();

  bool operator==(const Census&) const = default;
};

/// The areas of a screen, as it first opens, are tapped one after another on one opening. What a tap opens over it is
/// closed again; a scene that it asks for is checked and not built, since that scene is swept on its own route. The
/// next area is tapped if it is still there: the same area, in the same place. An area that a tap took away or rebuilt
/// waits for a fresh opening, and so does everything after a tap that closed the screen itself or lost the connection.
/// In the next windows, an area whose tap took away or rebuilt others still to be tapped goes after them, and one whose
/// tap closed the screen goes last. Whatever the taps of an opening left behind is counted when everything is closed.
class Sweeper : public RouteSamples {
 protected:
  /// Signs in once, and sweeps the routes one after another. A route that fails hands the next a new sign-in, so that
  /// what it left behind is counted against it alone.
  void sweep(const std::vector<Route>& routes, bool bareServer, Size window, int channel = 0, bool taps = true) {
    bareServer_ = bareServer;
    channel_ = channel;
    window_ = window;
    taps_ = taps;
    startAfresh();
    for (const Route route : routes) {
      const std::size_t samples = sandbox::samplesOf(route);
      for (std::size_t sample = 0; sample < samples; ++sample) {
        sample_ = sample;
        sweepRounds(route, samples == 1 ? "" : fmt::format(" by its sample {}", sample + 1));
      }
    }
  }

  /// For routes that a test adds to those of the game.
  virtual void signedIn() {}

  /// The failures of the running test so far.
  virtual int failureCount() const {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int index = 0; index < result.total_part_count(); ++index) count += result.GetTestPartResult(index).failed();
    return count;
  }

 private:
  void sweepRounds(Route route, const std::string& bySample) {
    for (int round = 0; round < rounds; ++round) {
      const std::string where =
          fmt::format("sweeping {}{} at {}x{}", sandbox::describeRoute(route), bySample, window_.width, window_.height);
      // Stays in the output of a run that crashes, which prints no failure.
      std::fprintf(stderr, "%s\n", where.c_str());
      SCOPED_TRACE(where);
      const int failuresBefore = failureCount();
      sweep(route, round, failuresBefore);
      for (const auto& [cut, after] : std::exchange(cutText_, {})) {
        ADD_FAILURE() << cut.describe() << " at " << window_.width << "x" << window_.height << ", shown " << after;
      }
      sight_.report(sandbox::describeRoute(route) + bySample, window_.width, window_.height);
      if (failureCount() != failuresBefore) startAfresh();
    }
  }

  void sweep(Route route, int round, int failuresBefore) {
    route_ = route;
    reachFaults_.clear();
    std::map<std::string, Lateness>& late = late_[{route, sample_, round}];
    const auto latenessOf = [&](const TapPoint& area) {
      const auto known = late.find(area.name);
      return known == late.end() ? Lateness::None : known->second;
    };
    const auto failing = [&] { return failureCount() != failuresBefore; };
    // The areas of the first opening, and whether each has been tapped.
    std::vector<TapPoint> areas;
    std::vector<bool> done;
    for (int opening = 0; !failing(); ++opening) {
      const Census closed;
      const Handle<Node> screen = openRoute(opening == 0);
      lookAtTheSettledFrame("on opening");
      const std::vector<TapPoint> opened = tapPointsUnder(screen);
      if (opening == 0 && screen) {
        for (const std::string& fault : touchReach::faultsAtRest(*screen)) reachFailure(fault, "at rest");
      }
      if (!taps_) {
        closeEverything(closed, {});
        break;
      }
      if (opening == 0) {
        areas = opened;
        // What ended an opening early in another window goes after the rest, so that they are tapped before it.
        std::ranges::stable_sort(areas, std::less(), latenessOf);
        done.assign(areas.size(), false);
      }
      // This opening's own areas for those of the first that it has, named and placed alike; the others are gone.
      std::vector<std::optional<TapPoint>> here(areas.size());
      for (std::size_t index = 0; index < areas.size(); ++index) {
        const auto like = std::ranges::find_if(opened, [&](const TapPoint& each) { return each.isLike(areas[index]); });
        if (like != opened.end()) {
          here[index] = *like;
        } else {
          done[index] = true;
        }
      }
      // The areas as they are now: after a tap, those that it took away or rebuilt are no longer among them.
      std::vector<TapPoint> present = opened;
      const auto isPresent = [&](std::size_t index) {
        return std::ranges::any_of(present, [&](const TapPoint& each) { return each.isStill(*here[index]); });
      };
      std::vector<std::string> tapped;
      {
        // A scene that a tap asks for is swept on its own route, so the swept screen stays for the next tap.
        const SceneHold held(checkRequest);
        for (std::size_t index = 0; index < areas.size() && !failing(); ++index) {
          if (done[index] || !isPresent(index)) continue;
          const std::string& name = here[index]->name;
          SCOPED_TRACE(fmt::format("tapping {}", name));
          const std::vector<Handle<UILayer>> before = screensUnder(scene());
          tapAndAgree(here[index]->point, screen);
          done[index] = true;
          lookAtTheSettledFrame("after tapping " + name);
          tapped.push_back(name);
          closeWhatOpened(before, screen);
          if (!screen || !screen->onStage() || client().session.netStatus != NetStatus::InGame) {
            late[name] = Lateness::EndsTheScreen;
            break;
          }
          present = tapPointsUnder(screen);
          for (std::size_t later = index + 1; later < areas.size(); ++later) {
            if (!done[later] && !isPresent(later)) late[name] = std::max(late[name], Lateness::TakesOthersAway);
          }
        }
      }
      closeEverything(closed, tapped);
      if (std::ranges::find(done, false) == done.end()) break;
    }
  }

  /// A scene that a tap asks for must be one that opens, with what its route wants.
  static void checkRequest(const SceneRequest& request) {
    if (!request.refusal.empty()) ADD_FAILURE() << "asked for a scene that does not open: " << request.refusal;
  }

  /// Once a route and window for each fault.
  void reachFailure(const std::string& fault, std::string_view when) {
    if (std::ranges::find(reachFaults_, fault) != reachFaults_.end()) return;
    reachFaults_.push_back(fault);
    ADD_FAILURE() << fault << ", " << when << " at " << window_.width << "x" << window_.height;
  }

  /// Reads the texts and looks at the frame as it stays, the same each run: the half second that an opening or a tap
  /// is waited on leaves some of them moving, and a frame caught among such moves shows them where the game's pace of
  /// readying pictures put them that run. So the look waits until no move that would end within a few seconds is under
  /// way and nothing is on its way from the server, the disk or the loader; a slow one, as a boost's bar that empties
  /// over minutes, is not waited for.
  void lookAtTheSettledFrame(const std::string& when) {
    sandbox::GameActivity activity(server);
    const engine::ActionRunner& actions = engine::scheduler().actions();
    for (int frame = 0; frame < settlingFrames; ++frame) {
      const double left = (settlingFrames - frame) * engine::Director::frameSeconds;
      if (!activity.isMoving() && actions.endingCount(left) == 0 && !WaitingLayer::current()) break;
      frames(1);
    }
    lookForCutText(when);
    sight_.look(driver, when, !bareServer_);
  }

  /// On the whole scene, so that what a tap opened over the screen is read too.
  void lookForCutText(const std::string& when) {
    for (CutText& cut : cutTextUnder(scene())) {
      const bool known = std::ranges::any_of(cutText_, [&](const auto& each) { return each.first == cut; });
      if (!known && !isAllowed(cut)) cutText_.emplace_back(std::move(cut), when);
    }
  }

  void startAfresh() {
    quit();
    javaSide().device.channel = channel_;
    server.answerBarely(bareServer_);
    signIn(window_);
    signedIn();
  }

  Handle<Node> openRoute(bool firstTime) {
    return std::visit([&](auto id) { return openRoute(id, firstTime); }, route_);
  }

  static std::vector<TapPoint> tapPointsUnder(const Handle<Node>& screen) {
    return screen ? ::tapPointsUnder(*screen) : std::vector<TapPoint>();
  }

  /// The loading scene is the same every time, so only the first opening takes that road.
  Handle<Node> openRoute(SceneId id, bool throughRouter) {
    const RouteArgument argument = prepare(id, sample_);
    const SceneRoute& route = *routeTable().find(id);
    if (throughRouter || !route.build) {
      open(id, SceneId::None, argument);
    } else {
      engine::director().replaceScene(route.build(SceneId::None, argument));
      settle();
    }
    waitForRest(Handle<Node>(&scene()));
    return Handle<Node>(&scene());
  }

  Handle<Node> openRoute(LayerId id, bool /*throughRouter*/) {
    const Opening opening = prepare(id, sample_);
    const sandbox::BuildWatch watch(id);
    if (opening.shownBy) {
      // As a player meets it: in the screen that shows it.
      std::visit([&](auto by) { showIn(by, opening.shownByArgument); }, *opening.shownBy);
    } else {
      openPopupOn(opening.father ? *opening.father : scene(), id, PopupOpenStyle::Plain, opening.argument);
    }
    settle();
    EXPECT_TRUE(watch.built() || bareServer_) << "the pop-up did not open; does its route need a sample?";
    waitForRest(Handle<Node>(watch.screen()));
    return Handle<Node>(watch.screen());
  }

  void showIn(SceneId id, const RouteArgument& argument) { open(id, SceneId::None, argument); }
  void showIn(LayerId id, const RouteArgument& argument) { openPopupOn(scene(), id, PopupOpenStyle::Plain, argument); }

  /// Steps until what an opening or a tap set off has come to rest, or for half a second at most: until no action that
  /// ends, such as a screen's entrance, is under way, no one-shot timer is due within the half second, no pop-up is
  /// being loaded nor an answer awaited, and the game has stopped talking to the server. Loops and repeating timers go
  /// on for ever, and do not count; what would only come after the half second was never waited for. On a few frames
  /// of an entrance, or of what else is under way, the swept screen's areas are touched where they are drawn.
  void waitForRest(const Handle<Node>& swept) {
    sandbox::GameActivity activity(server);
    engine::Scheduler& scheduler = engine::scheduler();
    for (int frame = 0; frame < reactionFrames; ++frame) {
      const bool moving = activity.isMoving();
      const bool animating = scheduler.actions().endingCount() != 0;
      if (!moving && !animating && !WaitingLayer::current() &&
          scheduler.soonestOnce() > (reactionFrames - frame) * engine::Director::frameSeconds) {
        return;
      }
      if (animating && swept && swept->onStage() &&
          std::ranges::find(framesTouchedInMotion, frame) != std::end(framesTouchedInMotion)) {
        for (const std::string& fault : touchReach::faultsInMotion(*swept)) {
          reachFailure(fault, fmt::format("{} frames into what moved", frame));
        }
      }
      frames(1);
    }
  }

  /// Closes the screens that a tap opened, as their close buttons would.
  void closeWhatOpened(std::vector<Handle<UILayer>> before, const Handle<Node>& swept) {
    if (auto* screen = dynamic_cast<UILayer*>(swept.get())) before.emplace_back(screen);
    const std::vector<Handle<UILayer>> opened = outermostShownBut(before);
    if (opened.empty()) return;
    closeEach(opened);
    settle();
    frames(1);
  }

  void tapAndAgree(Point point, const Handle<Node>& swept) {
    tap(point);
    settle();
    if (!shownWarning().empty()) {
      confirm();
      settle();
    }
    waitForRest(swept);
  }

  void closeEverything(const Census& before, const std::vector<std::string>& tapped) {
    // A closing screen may still ask the server for something, whose answer may show a message.
    for (int round = 0; round < 2; ++round) {
      engine::director().replaceScene(make<Scene>());
      settle();
    }
    if (client().session.netStatus != NetStatus::InGame) return startAfresh();

    const Census after;
    const std::string taps = tapped.empty() ? "nothing" : fmt::format("{}", fmt::join(tapped, ", then "));
    const std::string where = fmt::format("left behind at {}x{} after tapping {}", window_.width, window_.height, taps);
    EXPECT_EQ(after.nodes, before.nodes) << "nodes " << where;
    EXPECT_EQ(after.subscriptions, before.subscriptions) << "subscriptions " << where;
    EXPECT_EQ(after.timers, before.timers) << "timers " << where;
  }

  /// What a tap did that left areas to a fresh opening, in the order in which such taps go in the next windows.
  enum class Lateness { None, TakesOthersAway, EndsTheScreen };

  Route route_;
  /// Which of the route's samples readies it.
  std::size_t sample_ = 0;
  /// For each route, sample and round, the areas whose tap left others to a fresh opening, and how.
  std::map<std::tuple<Route, std::size_t, int>, std::map<std::string, Lateness>> late_;
  /// What the route's screens showed cut, each once, with when it was first seen.
  std::vector<std::pair<CutText, std::string>> cutText_;
  SightSweep sight_;
  /// What the route's screens showed of touches that miss, each once.
  std::vector<std::string> reachFaults_;
  bool bareServer_ = false;
  int channel_ = 0;
  Size window_;
  bool taps_ = true;
};

class RouteSweep : public Sweeper, public testing::WithParamInterface<Block> {};

TEST_P(RouteSweep, OpensIsTappedAndCloses) {
  for (const auto& [size, taps] : windows) {
    // A server that answers nothing shows the same bare screens in any window.
    if (taps || !GetParam().bareServer) sweep(GetParam().routes, GetParam().bareServer, size, GetParam().channel, taps);
  }
}

/// A pop-up whose close button keeps a node alive, and does not close.
class LeakyLayer : public UILayer {
 public:
  explicit LeakyLayer(std::vector<Owned<Node>>& kept) : kept_(kept) {}

  bool init() override {
    if (!initLayerWithMapFile("login_reward.map")) return false;
    onTap("btn_close", [this] { kept_.push_back(make<Node>()); });
    return true;
  }

 private:
  std::vector<Owned<Node>>& kept_;
};

/// The same pop-up, closed by its button.
class TidyLayer : public UILayer {
 public:
  bool init() override {
    if (!initLayerWithMapFile("login_reward.map")) return false;
    onTap("btn_close", [this] { handleClose(); });
    return true;
  }
};

/// A part of a pop-up that counts how often it was closed.
class Panel : public UILayer {
 public:
  explicit Panel(int& closings) : closings_(closings) {}

  void handleClose() override {
    ++closings_;
    UILayer::handleClose();
  }

 private:
  int& closings_;
};

/// A pop-up whose close button only shows a panel of its own, which lives as long as the pop-up.
class PanelLayer : public UILayer {
 public:
  explicit PanelLayer(int& panelClosings) : panelClosings_(panelClosings) {}

  bool init() override {
    if (!initLayerWithMapFile("login_reward.map")) return false;
    Panel* panel = addChild(createScreen<Panel>(panelClosings_));
    panel->setVisible(false);
    onTap("btn_close", [panel] { panel->setVisible(true); });
    return true;
  }

 private:
  int& panelClosings_;
};

/// Sweeps pop-ups of its own, holding back the failures to read them.
class LeakySweep : public Sweeper {
 protected:
  static constexpr auto leaky = static_cast<LayerId>(9999);
  static constexpr auto tidy = static_cast<LayerId>(9998);
  static constexpr auto withPanel = static_cast<LayerId>(9997);

  void signedIn() override {
    routeTable().add(leaky, [this](const RouteArgument&, Node*) { return createScreen<LeakyLayer>(kept_); });
    routeTable().add(tidy, [this](const RouteArgument&, Node*) {
      ++tidyOpenings_;
      return createScreen<TidyLayer>();
    });
    routeTable().add(withPanel,
                     [this](const RouteArgument&, Node*) { return createScreen<PanelLayer>(panelClosings_); });
  }
  int failureCount() const override { return failures_.size(); }

  std::vector<std::string> messagesOfSweeping(const std::vector<Route>& routes) {
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures_);
      sweep(routes, false, windows[0].size);
    }
    std::vector<std::string> messages;
    for (int index = 0; index < failures_.size(); ++index) {
      messages.emplace_back(failures_.GetTestPartResult(index).message());
    }
    return messages;
  }

  std::vector<Owned<Node>> kept_;
  int tidyOpenings_ = 0;
  int panelClosings_ = 0;
  testing::TestPartResultArray failures_;
};

TEST_F(LeakySweep, NamesTheRouteLayoutAndNodeOfTheTapsBeforeALeakAndBlamesNoOtherRouteOfTheBlock) {
  const std::vector<std::string> messages = messagesOfSweeping({leaky, tidy});
  EXPECT_THAT(messages,
              testing::Contains(testing::AllOf(testing::HasSubstr("sweeping pop-up 9999 at 960x640"),
                                               testing::HasSubstr("nodes left behind at 960x640 after tapping"),
                                               testing::HasSubstr("login_reward.map: btn_close"))));
  EXPECT_GT(tidyOpenings_, 0);
  EXPECT_THAT(messages, testing::Each(testing::Not(testing::HasSubstr("pop-up 9998"))));
  kept_.clear();
}

TEST_F(LeakySweep, LeavesAPartOfAScreenThatATapOnlyShowedToItsScreen) {
  EXPECT_THAT(messagesOfSweeping({withPanel}), testing::IsEmpty());
  EXPECT_EQ(panelClosings_, 0);
}

INSTANTIATE_TEST_SUITE_P(, RouteSweep, testing::ValuesIn(everyBlock()),
                         [](const testing::TestParamInfo<Block>& info) { return info.param.name; });

}  // namespace
