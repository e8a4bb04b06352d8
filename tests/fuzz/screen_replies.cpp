// A damaged reply, heard through the dispatcher by the screen that shows its feature, for a frame; the screen stays for
// the next input, whose frames carry on what this one set going. The first byte chooses the screen, the second the
// command among those that it hears; the rest is a value of the wire format, laid over the command's sample answer
// member by member and element by element, so that the damage lands where the screen reads. A null member takes the
// member out.
//
// Which screen shows a command is found once, at the start, as the sweeps of every command find it. The screens keep
// their pictures once read, so that opening one again costs its building alone. Opening a screen costs a hundred
// replies heard on an open one, so a screen hears every input until it has had its share of the time, a few times what
// it took to open, and the mutator damages the reply and names the screen that is open, whatever input it starts from,
// or another once that share is up: a screen whose replies cost much has fewer of them than a cheap one, not more of
// the time. A reply that builds the screen anew, as one that starts the game again on the home scene, leaves the new
// one to hear the next.
//
// The game lives from one input to the next, so what an input leaves allocated is no leak, and each input runs through
// most of the game's code: the per-input leak check (a scan of the whole heap) and the weighing of each input's
// features by their rarity cost more than the input itself, and are off unless the command line turns them on.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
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
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "sandbox/host/shortcuts/route_preparation.h"

namespace {

using sandbox::Route;

constexpr int framesHeard = 1;

/// A screen's share of the time, after which the next input may name another, is this many times as long as it took to
/// open, so that opening screens takes a fifth of the time at most; and no shorter than the shortest share.
constexpr int shareForOpening = 4;
constexpr auto shortestShare = std::chrono::milliseconds(500);

/// Put before the command line's own flags, which come after them and so have the last word.
char noLeakCheck[] = "-detect_leaks=0";
char noRarityWeights[] = "-entropic=0";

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

/// While a screen is shown, its route's builds are watched: a reply that builds the same screen anew, as one that
/// starts the game again on the home scene, leaves that one to hear the next reply, which need not open it again.
class Rebuilds {
 public:
  explicit Rebuilds(Route route) {
    std::visit([this](auto id) { watch(id); }, route);
  }

  /// The newest screen that the route built since, while it lasts.
  Node* newest() const {
    if (scenes_) return scenes_->scene();
    return popups_->screen();
  }

 private:
  void watch(SceneId id) { scenes_ = std::make_unique<sandbox::SceneBuildWatch>(id); }
  void watch(LayerId id) { popups_ = std::make_unique<sandbox::BuildWatch>(id); }

  std::unique_ptr<sandbox::SceneBuildWatch> scenes_;
  std::unique_ptr<sandbox::BuildWatch> popups_;
};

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
  /// changes in its reply alone is heard on the screen that is open. While the open screen has not had its share of the
  /// time, it hears every input, whichever screen the input names.
  void hear(std::uint8_t screenChoice, std::uint8_t commandChoice, const sfs::Value& damage) {
    if (!shown_ && rebuilds_) adoptRebuilt();
    // The inputs that a run starts from name screens at random, and opening each would take the run's time.
    if (!shown_ || shareIsUp()) shownChoice_ = screenChoice % byScreen_.size();
    const auto& [route, commands] = *std::next(byScreen_.begin(), shownChoice_);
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

  /// The sample answer of the command that the choices name; empty for a command without one.
  const sfs::Object& sampleOf(std::uint8_t screenChoice, std::uint8_t commandChoice) const {
    static const sfs::Object none;
    const auto& commands = std::next(byScreen_.begin(), screenChoice % byScreen_.size())->second;
    const auto sample = samples_.find(commands[commandChoice % commands.size()]);
    return sample == samples_.end() ? none : sample->second;
  }

  /// The first choice that names the screen that is open.
  std::uint8_t shownChoice() const { return shownChoice_; }
  /// Whether the screen that is open has had its share of the time.
  bool shareIsUp() const { return std::chrono::steady_clock::now() - shownSince_ > share_; }

 private:
  static bool signedIn() { return client().session.netStatus == NetStatus::InGame; }

  void restart() {
    // The routes go with the game's services.
    rebuilds_.reset();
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

  /// The screen went; where a reply started its route again, the new one is waited for and hears the next reply.
  void adoptRebuilt() {
    sandbox::settleGame(game_.driver, game_.server);
    shown_ = rebuilds_->newest();
  }

  void show(Route route) {
    const auto began = std::chrono::steady_clock::now();
    rebuilds_.reset();
    shownRoute_ = route;
    shown_ = sandbox::showAlone(game_.driver, game_.server, route);
    rebuilds_ = std::make_unique<Rebuilds>(route);
    shownSince_ = std::chrono::steady_clock::now();
    share_ = std::max<std::chrono::steady_clock::duration>(shortestShare, (shownSince_ - began) * shareForOpening);
  }

  bench::RunningGame game_;
  sandbox::CommandScreens screens_;
  std::map<std::string, sfs::Object> samples_;
  std::map<Route, std::vector<std::string>> byScreen_;
  std::size_t shownChoice_ = 0;
  Route shownRoute_ = SceneId::None;
  Handle<Node> shown_;
  std::unique_ptr<Rebuilds> rebuilds_;
  std::chrono::steady_clock::time_point shownSince_;
  std::chrono::steady_clock::duration share_{};
};

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Made once, before the first input's time starts, and never ended: the game's services outlive any order of static
/// destruction.
ScreenReplies* screens = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + 1, {noLeakCheck, noRarityWeights});
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  screens = new ScreenReplies;
  return 0;
}

/// One in this many picks another command of the screen.
constexpr unsigned commandChangeOdds = 8;

/// What a hostile or broken server puts in a member: nothing (the member taken out), the ends of the range and the
/// numbers next to nought, any number, an empty text, an empty list.
sfs::Value oddValue(std::minstd_rand& random) {
  switch (random() % 8) {
    case 0: return {};
    case 1: return std::numeric_limits<int>::max();
    case 2: return std::numeric_limits<int>::min();
    case 3: return 0;
    case 4: return -1;
    case 5: return static_cast<int>(random());
    case 6: return std::string();
    default: return sfs::Array();
  }
}

/// Damage that puts the value in one member of the sample, at any depth: a list's elements before the changed one are
/// its own, so that only that one changes.
sfs::Value oneMemberChanged(const sfs::Value& sample, std::minstd_rand& random, sfs::Value value, bool top = true) {
  if (const auto* object = sample.get<sfs::Object>(); object && !object->empty() && (top || random() % 4 != 0)) {
    const sfs::Entry& entry = *std::next(object->begin(), random() % object->size());
    sfs::Object damage;
    damage.put(entry.key, oneMemberChanged(entry.value, random, std::move(value), false));
    return damage;
  }
  if (const auto* list = sample.get<sfs::Array>(); list && !list->empty() && random() % 4 != 0) {
    const std::size_t place = random() % list->size();
    sfs::Array damage(list->begin(), std::next(list->begin(), place));
    damage.push_back(oneMemberChanged((*list)[place], random, std::move(value), false));
    return damage;
  }
  return value;
}

/// Half the time the reply's bytes are mutated; else one member of the command's sample, found by its shape, gets an
/// odd value, which random bytes would seldom spell.
std::size_t mutateReply(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
  if (random() % 2 == 0) return 2 + LLVMFuzzerMutate(data + 2, size - 2, maxSize - 2);
  const sfs::Object& sample = screens->sampleOf(data[0], data[1]);
  const std::optional<sfs::Bytes> damage = sfs::encodeValue(oneMemberChanged(sample, random, oddValue(random)));
  if (sample.empty() || !damage || damage->size() > maxSize - 2) {
    return 2 + LLVMFuzzerMutate(data + 2, size - 2, maxSize - 2);
  }
  std::ranges::copy(*damage, data + 2);
  return 2 + damage->size();
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  if (maxSize < 3) return size;
  std::minstd_rand random(seed);
  if (size < 2) {
    data[0] = data[1] = 0;
    size = 2;
  }
  // What is kept names the screen that heard it.
  data[0] = screens->shareIsUp() ? static_cast<std::uint8_t>(random()) : screens->shownChoice();
  if (random() % commandChangeOdds == 0) data[1] = static_cast<std::uint8_t>(random());
  return mutateReply(data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto decoded = sfs::decodeValue({data + 2, size - 2});
  const auto* damage = std::get_if<sfs::Value>(&decoded);
  screens->hear(data[0], data[1], damage ? *damage : sfs::Value(sfs::Object{}));
  return 0;
}
