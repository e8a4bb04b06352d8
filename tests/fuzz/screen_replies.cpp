// A damaged reply, heard through the dispatcher by the screen that shows its feature, for a few frames. The first two
// bytes choose the command among the reply table's; the rest is a value of the wire format, laid over the command's
// sample answer member by member and element by element, so that the damage lands where the screen reads. A null
// member takes the member out.
//
// Which screen shows a command is found once, at the start: every route is opened as the route sweep opens it, and
// what it and its screen ask the server tells. A command goes to the screen that asked for it among the fewest others,
// a push to one that asked for something of its feature, and anything else to the home screen.

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/sfs/codec.h"
#include "sandbox/host/shortcuts/command_screens.h"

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
    const Route route = screens_->screenOf(command);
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

  void show(Route route) {
    shownRoute_ = route;
    shown_ = sandbox::showAlone(game_->driver, game_->server, route);
  }

  void findScreens() {
    std::map<Route, std::set<std::string>> asked;
    for (const Route route : sandbox::everyRoute()) {
      game_->server.forgetReceived();
      show(route);
      const std::vector<std::string> commands = game_->server.receivedCommands();
      asked[route].insert(commands.begin(), commands.end());
      if (client().session.netStatus != NetStatus::InGame) restart();
    }
    sandbox::clearScene(game_->driver, game_->server);
    shown_ = {};
    screens_.emplace(asked);
    fmt::print(stderr, "{}\n", screens_->tally(commands_));
  }

  std::optional<bench::RunningGame> game_{std::in_place};
  std::map<std::string, sfs::Object> samples_;
  std::vector<std::string> commands_;
  std::optional<sandbox::CommandScreens> screens_;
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
