// A damaged reply, heard through the dispatcher by the screen that shows its feature, for a few frames. The first two
// bytes choose the command among the reply table's; the rest is a value of the wire format, laid over the command's
// sample answer member by member and element by element, so that the damage lands where the screen reads. A null
// member takes the member out.
//
// Which screen shows a command is found once, at the start: every route is opened as the route sweep opens it, and
// what it and its screen ask the server tells. A command goes to the screen that asked for it among the fewest others,
// a push to one that asked for something of its feature, and anything else to the home screen.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/engine/scene/director.h"
#include "platform/sfs/codec.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "ui/router/router.h"

namespace {

using sandbox::Route;

constexpr int framesHeard = 3;

sfs::Value laidOver(const sfs::Value& sample, const sfs::Value& damage) {
  const auto* sampleObject = sample.get<sfs::Object>();
  const auto* damageObject = damage.get<sfs::Object>();
  if (sampleObject && damageObject) {
    sfs::Object result = *sampleObject;
    for (const sfs::Entry& entry : *damageObject) {
      if (entry.value.isNull()) {
        result.erase(entry.key);
      } else {
        const sfs::Value* under = sampleObject->find(entry.key);
        result.put(entry.key, under ? laidOver(*under, entry.value) : entry.value);
      }
    }
    return result;
  }
  const auto* sampleList = sample.get<sfs::Array>();
  const auto* damageList = damage.get<sfs::Array>();
  if (sampleList && damageList && !damageList->empty()) {
    sfs::Array result = *sampleList;
    for (std::size_t index = 0; index < damageList->size(); ++index) {
      const sfs::Value& element = (*damageList)[index];
      if (index < result.size()) {
        result[index] = laidOver(result[index], element);
      } else {
        result.push_back(element);
      }
    }
    return result;
  }
  return damage;
}

class ScreenReplies {
 public:
  ScreenReplies() {
    for (const sandbox::SampleAnswer& sample : game_->server.sampleAnswers())
      samples_.try_emplace(sample.command, sample.reply);
    commands_ = replyTable().commands();
    findScreens();
  }

  void hear(std::size_t choice, const sfs::Value& damage) {
    const std::string& command = commands_[choice % commands_.size()];
    const Route route = screenOf(command);
    if (route != shownRoute_ || !shown_) show(route);
    const auto sample = samples_.find(command);
    const sfs::Object base = sample == samples_.end() ? sfs::Object{} : sample->second;
    const sfs::Value reply = laidOver(base, damage);
    const auto* object = reply.get<sfs::Object>();
    NetPort::dispatchReply(command, object ? *object : base);
    game_->driver.step(framesHeard);
    // A reply that signs out or starts the game anew leaves no screen to hear the next one.
    if (client().session.netStatus != NetStatus::InGame) restart();
  }

 private:
  void restart() {
    game_.reset();
    game_.emplace();
    shown_ = {};
  }

  /// Back to an empty scene; a screen that closes may still ask the server for something.
  void closeEverything() {
    for (int round = 0; round < 2; ++round) {
      engine::director().replaceScene(make<Scene>());
      game_->settle();
    }
    shown_ = {};
  }

  void show(Route route) {
    closeEverything();
    shownRoute_ = route;
    if (const auto* id = std::get_if<SceneId>(&route)) {
      const std::optional<RouteArgument> argument = sandbox::prepareRoute(game_->driver, game_->server, *id);
      if (!argument) return;
      openScene(*id, SceneId::None, *argument);
      game_->settle();
      shown_ = engine::director().runningScene();
      return;
    }
    const LayerId id = std::get<LayerId>(route);
    const std::optional<sandbox::PopupOpening> opening = sandbox::prepareRoute(game_->driver, game_->server, id);
    if (!opening) return;
    const sandbox::BuildWatch watch(id);
    opening->father ? openPopupOn(*opening->father, id, PopupOpenStyle::Plain, opening->argument)
                    : openPopup(id, PopupOpenStyle::Plain, opening->argument);
    game_->settle();
    shown_ = watch.screen();
  }

  void findScreens() {
    std::vector<Route> routes;
    for (const SceneId id : routeTable().sceneIds()) routes.emplace_back(id);
    for (const LayerId id : routeTable().layerIds()) routes.emplace_back(id);
    std::map<Route, std::set<std::string>> asked;
    for (const Route route : routes) {
      game_->server.forgetReceived();
      show(route);
      const std::vector<std::string> commands = game_->server.receivedCommands();
      asked[route].insert(commands.begin(), commands.end());
      if (client().session.netStatus != NetStatus::InGame) restart();
    }
    closeEverything();

    // The screen that asks for the fewest things is the one most about each of them.
    std::vector<std::pair<std::size_t, Route>> bySpread;
    for (const auto& [route, commands] : asked) bySpread.emplace_back(commands.size(), route);
    std::ranges::stable_sort(bySpread, {}, &std::pair<std::size_t, Route>::first);
    for (const auto& [spread, route] : bySpread) {
      for (const std::string& command : asked[route]) {
        byCommand_.try_emplace(command, route);
        byFeature_.try_emplace(std::string(moduleOf(command)), route);
      }
    }
    const auto heardWhereAsked =
        std::ranges::count_if(commands_, [this](const std::string& command) { return byCommand_.contains(command); });
    const auto ofFeature = std::ranges::count_if(commands_, [this](const std::string& command) {
      return !byCommand_.contains(command) && byFeature_.contains(std::string(moduleOf(command)));
    });
    fmt::print(stderr, "{} commands: {} go to a screen that asks for them, {} to one of their feature, {} home\n",
               commands_.size(), heardWhereAsked, ofFeature, std::ssize(commands_) - heardWhereAsked - ofFeature);
  }

  Route screenOf(const std::string& command) const {
    if (const auto found = byCommand_.find(command); found != byCommand_.end()) return found->second;
    if (const auto found = byFeature_.find(std::string(moduleOf(command))); found != byFeature_.end()) {
      return found->second;
    }
    return SceneId::Home;
  }

  std::optional<bench::RunningGame> game_{std::in_place};
  std::map<std::string, sfs::Object> samples_;
  std::vector<std::string> commands_;
  std::map<std::string, Route> byCommand_;
  std::map<std::string, Route> byFeature_;
  Route shownRoute_ = SceneId::None;
  Handle<Node> shown_;
};

/// Made once, before the first input's time starts, and never ended: the game's services outlive any order of static
/// destruction.
ScreenReplies* screens = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  screens = new ScreenReplies;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t choice = data[0] | (std::size_t{data[1]} << 8);
  const auto decoded = sfs::decodeValue({data + 2, size - 2});
  const auto* damage = std::get_if<sfs::Value>(&decoded);
  screens->hear(choice, damage ? *damage : sfs::Value(sfs::Object{}));
  return 0;
}
