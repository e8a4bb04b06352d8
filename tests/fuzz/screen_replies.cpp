// A damaged reply, heard through the dispatcher by the screen that shows its feature, for a few frames. The first byte
// chooses the screen, the second the command among those that it hears; the rest is a value of the wire format, laid
// over the command's sample answer member by member and element by element, so that the damage lands where the screen
// reads. A null member takes the member out.
//
// Which screen shows a command is found once, at the start, as the sweeps of every command find it. The screens keep
// their pictures once read, so that opening one again costs its building alone.

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/engine/render/texture_cache.h"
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
  ScreenReplies() : screens_(learnScreens()) {
    for (const sandbox::SampleAnswer& sample : game_.server.sampleAnswers())
      samples_.try_emplace(sample.command, sample.reply);
    const std::vector<std::string> commands = replyTable().commands();
    fmt::print(stderr, "{}\n", screens_.tally(commands));
    for (const std::string& command : commands) byScreen_[screens_.screenOf(command)].push_back(command);
  }

  /// The first choice picks the screen and the second the command among those that it shows, so that an input that
  /// changes in its reply alone is heard on the screen that is open.
  void hear(std::uint8_t screenChoice, std::uint8_t commandChoice, const sfs::Value& damage) {
    const auto& [route, commands] = *std::next(byScreen_.begin(), screenChoice % byScreen_.size());
    const std::string& command = commands[commandChoice % commands.size()];
    if (route != shownRoute_ || !shown_) show(route);
    const auto sample = samples_.find(command);
    const sfs::Object base = sample == samples_.end() ? sfs::Object{} : sample->second;
    const sfs::Value reply = laidOver(base, damage);
    const auto* object = reply.get<sfs::Object>();
    NetPort::dispatchReply(command, object ? *object : base);
    game_.driver.step(framesHeard);
    // A reply that signs out or starts the game anew leaves no screen to hear the next one.
    if (!signedIn()) restart();
  }

 private:
  static bool signedIn() { return client().session.netStatus == NetStatus::InGame; }

  void restart() {
    game_.restart();
    keepPictures();
    shown_ = {};
  }

  /// The screens are opened again and again, and every opening would read and decode its pictures anew.
  static void keepPictures() { engine::textureCache().keepUnused(true); }

  sandbox::CommandScreens learnScreens() {
    keepPictures();
    return sandbox::CommandScreens::learn(game_.driver, game_.server, [this] {
      if (!signedIn()) restart();
    });
  }

  void show(Route route) {
    shownRoute_ = route;
    shown_ = sandbox::showAlone(game_.driver, game_.server, route);
  }

  bench::RunningGame game_;
  sandbox::CommandScreens screens_;
  std::map<std::string, sfs::Object> samples_;
  std::map<Route, std::vector<std::string>> byScreen_;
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
  const auto decoded = sfs::decodeValue({data + 2, size - 2});
  const auto* damage = std::get_if<sfs::Value>(&decoded);
  screens->hear(data[0], data[1], damage ? *damage : sfs::Value(sfs::Object{}));
  return 0;
}
