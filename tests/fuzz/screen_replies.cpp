// A damaged reply, heard through the dispatcher by a screen that shows its feature, for a frame; the screen stays for
// the next input, whose frames carry on what this one set going. The first byte chooses the screen, the second the
// command among those that it hears; the rest is a value of the wire format, laid over the command's sample answer
// member by member and element by element, so that the damage lands where the screen reads. A null member takes the
// member out.
//
// Which screens hear a command is found once, at the start: every screen is opened alone, and keeps what it asks for
// and which events it listens to; every command's sample is heard once, and keeps which events it fires. A screen
// hears the commands that it asks for among the fewest others, as the sweeps of every command find them, and every
// command that fires an event it listens to, so that a badge at home hears the tasks that a pop-up asks for. The
// screens keep their pictures once read, so that opening one again costs its building alone. The screens take turns,
// in order from a screen picked at random, of a fixed number of inputs each or a fixed time, whichever ends first, and
// within a screen's turns its commands take theirs: the mutator names the screen and the command whose turn it is,
// whatever input it starts from, so that every screen and command is heard, and an input that is kept names what heard
// it. A reply that builds the screen anew, as one that starts the game again on the home scene, leaves the new one to
// hear the next; one that closes it leaves the screen to be opened again for the rest of its turn.
// SCREEN_REPLIES_SCREEN
// ("scene 7", "pop-up 187") keeps a run on one screen.
//
// The game lives from one input to the next, so what an input leaves allocated is no leak, and each input runs through
// most of the game's code: the per-input leak check (a scan of the whole heap) and the weighing of each input's
// features by their rarity cost more than the input itself, and are off unless the command line turns them on.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/event_bus.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"
#include "platform/sfs/codec.h"
#include "sandbox/host/shortcuts/changed_integers.h"
#include "sandbox/host/shortcuts/command_screens.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "sandbox/host/shortcuts/route_preparation.h"

namespace {

using sandbox::Route;

constexpr int framesHeard = 1;

/// A screen hears this many inputs in its turn, and then the next screen in order has its turn: opening one costs as
/// much as ten to thirty replies heard on it, so that most of a turn is spent on replies.
constexpr int turnLength = 64;
/// A turn is over this soon whatever it heard, so that a screen whose replies cost much, as the loading scene's, does
/// not hold up the others.
constexpr auto longestTurn = std::chrono::milliseconds(250);

/// The environment variable that names the one screen of a run.
constexpr const char* onlyScreen = "SCREEN_REPLIES_SCREEN";

/// A screen that heard this many replies was visited in depth.
constexpr int depth = 50;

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
  ScreenReplies() : began_(std::chrono::steady_clock::now()), screens_(learnScreens()) {
    for (const sandbox::SampleAnswer& sample : game_.server.sampleAnswers())
      samples_.try_emplace(sample.command, sample.reply);
    const std::vector<std::string> commands = replyTable().commands();
    fmt::print(stderr, "{}; learnt in {:.1f} s\n", screens_.tally(commands),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count());
    const std::map<std::string, std::set<std::string>> fired = learnFired(commands);
    for (const std::string& command : commands) {
      byScreen_[screens_.screenOf(command)].push_back(command);
      const std::set<std::string>& names = fired.at(command);
      for (const auto& [route, heard] : heard_) {
        std::vector<std::string>& own = byScreen_[route];
        const bool hears = std::ranges::any_of(names, [&](const std::string& name) { return heard.contains(name); });
        if (hears && std::ranges::find(own, command) == own.end()) own.push_back(command);
      }
    }
    std::erase_if(byScreen_, [](const auto& each) { return each.second.empty(); });
    // A long run may stay on one screen, named as the router's lines name it ("scene 7", "pop-up 187").
    if (const char* only = std::getenv(onlyScreen)) {
      std::erase_if(byScreen_, [only = std::string(only)](const auto& each) {
        const std::string name = sandbox::describeRoute(each.first);
        return name != only && !name.starts_with(only + " ");
      });
      if (byScreen_.empty()) {
        fmt::print(stderr, "{} names no screen that hears replies: {}\n", onlyScreen, only);
        std::exit(1);
      }
    }
    // A short run starts its turns anywhere, so that the runs that carry on a stored corpus reach every screen.
    shownChoice_ = std::random_device()() % byScreen_.size();
    commandsHeard_.resize(byScreen_.size());
  }

  /// The first choice picks the screen and the second the command among those that it hears, so that an input that
  /// changes in its reply alone is heard on the screen that is open. While the open screen's turn lasts, it hears every
  /// input, whichever screen the input names.
  void hear(std::uint8_t screenChoice, std::uint8_t commandChoice, const sfs::Value& damage) {
    if (!shown_ && rebuilds_) adoptRebuilt();
    // The inputs that a run starts from name screens at random, and opening each would take the run's time. A screen
    // that a reply closed is opened again for the rest of its turn.
    if (turnIsUp()) {
      shownChoice_ = screenChoice % byScreen_.size();
      turnHeard_ = 0;
      turnBegan_ = std::chrono::steady_clock::now();
    }
    ++turnHeard_;
    const auto& [route, commands] = *std::next(byScreen_.begin(), shownChoice_);
    const std::string& command = commands[commandChoice % commands.size()];
    commandsHeard_[shownChoice_] = commandChoice % commands.size() + 1;
    if (route != shownRoute_ || !shown_) show(route);
    const auto sample = samples_.find(command);
    const sfs::Object base = sample == samples_.end() ? sfs::Object{} : sample->second;
    const sfs::Value reply = laidOver(base, damage);
    const auto* object = reply.get<sfs::Object>();
    NetPort::dispatchReply(command, object ? *object : base);
    game_.driver.step(framesHeard);
    // A reply that signs out or starts the game anew leaves no screen to hear the next one.
    if (!signedIn()) restart();
    ++repliesHeard_[route];
  }

  /// "screens that heard replies: 40 of 195, 31 at least 50 times; 52 openings in 6.1 s", for the end of a run.
  std::string reach() const {
    const auto inDepth = std::ranges::count_if(repliesHeard_, [](const auto& each) { return each.second >= depth; });
    return fmt::format("screens that heard replies: {} of {}, {} at least {} times; {} openings in {:.1f} s",
                       repliesHeard_.size(), byScreen_.size(), inDepth, depth, openings_,
                       std::chrono::duration<double>(opening_).count());
  }

  /// The sample answer of the command that the choices name; empty for a command without one.
  const sfs::Object& sampleOf(std::uint8_t screenChoice, std::uint8_t commandChoice) const {
    static const sfs::Object none;
    const auto& commands = std::next(byScreen_.begin(), screenChoice % byScreen_.size())->second;
    const auto sample = samples_.find(commands[commandChoice % commands.size()]);
    return sample == samples_.end() ? none : sample->second;
  }

  /// The second choice, for the screen that the first names: its commands are heard in turn, so that a screen that
  /// hears a hundred of them hears each in a few of its turns.
  std::uint8_t nextCommand(std::uint8_t screenChoice) const {
    const std::size_t screen = screenChoice % byScreen_.size();
    return static_cast<std::uint8_t>(commandsHeard_[screen] % std::next(byScreen_.begin(), screen)->second.size());
  }

  /// The first choice that names the screen that hears the next input: the open one, or the next in order once its
  /// turn is up.
  std::uint8_t nextChoice() const {
    return static_cast<std::uint8_t>(turnIsUp() ? (shownChoice_ + 1) % byScreen_.size() : shownChoice_);
  }

 private:
  bool turnIsUp() const {
    return turnHeard_ >= turnLength || std::chrono::steady_clock::now() - turnBegan_ > longestTurn;
  }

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

  /// Opens every screen once, and keeps what each asks for and which events it listens to.
  sandbox::CommandScreens learnScreens() {
    keepPictures();
    return sandbox::CommandScreens::learn(
        game_.driver, game_.server,
        [this] {
          if (!signedIn()) restart();
        },
        [this](Route route) {
          heard_[route] = EventListener::sharedEventListener().namesHeardBy([](const engine::Object& owner) {
            const auto* node = dynamic_cast<const Node*>(&owner);
            return node && node->onStage();
          });
        });
  }

  /// The events that each command's sample fires as it is heard, on an empty scene.
  std::map<std::string, std::set<std::string>> learnFired(const std::vector<std::string>& commands) {
    std::map<std::string, std::set<std::string>> fired;
    for (const std::string& command : commands) {
      std::set<std::string>& names = fired[command];
      // A restart brings another bus.
      EventListener::sharedEventListener().setTracer(
          [&names](std::string_view name, std::string_view) { names.emplace(name); });
      const auto sample = samples_.find(command);
      NetPort::dispatchReply(command, sample == samples_.end() ? sfs::Object{} : sample->second);
      EventListener::sharedEventListener().setTracer({});
      game_.driver.step(framesHeard);
      if (!signedIn()) restart();
      if (!engine::director().runningScene()->children().empty()) sandbox::clearScene(game_.driver, game_.server);
    }
    return fired;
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
    ++openings_;
    opening_ += std::chrono::steady_clock::now() - began;
  }

  std::chrono::steady_clock::time_point began_;
  bench::RunningGame game_;
  /// The events that each screen listens to once open.
  std::map<Route, std::set<std::string>> heard_;
  sandbox::CommandScreens screens_;
  std::map<std::string, sfs::Object> samples_;
  std::map<Route, std::vector<std::string>> byScreen_;
  std::size_t shownChoice_ = 0;
  Route shownRoute_ = SceneId::None;
  Handle<Node> shown_;
  std::unique_ptr<Rebuilds> rebuilds_;
  /// The first input starts a turn of the screen that it names.
  int turnHeard_ = turnLength;
  /// By screen, where its order of commands stands.
  std::vector<std::size_t> commandsHeard_;
  std::chrono::steady_clock::time_point turnBegan_;
  std::map<Route, int> repliesHeard_;
  int openings_ = 0;

  std::chrono::steady_clock::duration opening_{};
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
  std::atexit([] { fmt::print(stderr, "{}\n", screens->reach()); });
  return 0;
}

/// One in this many picks another command of the screen.
/// One in this many inputs keeps the command of the input that it starts from, whose damage was laid over its sample.
constexpr unsigned commandKeptOdds = 8;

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

/// The sample with each integer in it, however deep, left as it was or put at one end of the range or the other, with
/// even odds: a sum or a difference overflows when one of its numbers is at an end and the other is not.
sfs::Value integersAtEnds(const sfs::Value& sample, std::minstd_rand& random) {
  return sandbox::withIntegersChanged(sample, [&random](int number) {
    switch (random() % 4) {
      case 0: return std::numeric_limits<int>::max();
      case 1: return std::numeric_limits<int>::min();
      default: return number;
    }
  });
}

/// Half the time the reply's bytes are mutated; else the command's sample, found by its shape, gets odd values that
/// random bytes would seldom spell: in one member, or at the ends of the range in any of its integers.
std::size_t mutateReply(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
  if (random() % 2 == 0) return 2 + LLVMFuzzerMutate(data + 2, size - 2, maxSize - 2);
  const sfs::Object& sample = screens->sampleOf(data[0], data[1]);
  const sfs::Value changed =
      random() % 2 == 0 ? oneMemberChanged(sample, random, oddValue(random)) : integersAtEnds(sample, random);
  const std::optional<sfs::Bytes> damage = sfs::encodeValue(changed);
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
  data[0] = screens->nextChoice();
  if (random() % commandKeptOdds != 0) data[1] = screens->nextCommand(data[0]);
  return mutateReply(data, size, maxSize, random);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto decoded = sfs::decodeValue({data + 2, size - 2});
  const auto* damage = std::get_if<sfs::Value>(&decoded);
  screens->hear(data[0], data[1], damage ? *damage : sfs::Value(sfs::Object{}));
  return 0;
}
