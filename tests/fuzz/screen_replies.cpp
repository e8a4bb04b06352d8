// A damaged reply, heard through the dispatcher by a screen that shows its feature, for a frame; the screen stays for
// the next input, whose frames carry on what this one set going. The first two bytes choose the screen, the third the
// command among those that it hears; the rest is a value of the wire format, laid over the command's sample answer
// member by member and element by element, so that the damage lands where the screen reads. A null member takes the
// member out. A list of objects is so many replies, laid over the sample one by one and heard one after the other
// before the frame.
//
// Which screens hear a command is found once, at the start: every screen is opened alone, and keeps what it asks for
// and which events it listens to; every command's sample is heard once, and keeps which events it fires. A screen
// hears the commands that it asks for among the fewest others, as the sweeps of every command find them, and every
// command that fires an event it listens to, so that a badge at home hears the tasks that a pop-up asks for. The
// screens keep their pictures once read, so that opening one again costs its building alone, and an opening waits for
// one quiet frame, not for three. The screens take turns, in order from a screen picked at random, each turn a round of
// its commands (of a fixed number of inputs at the least) or a fixed time, whichever ends first: the mutator names the
// screen and the command whose turn it is, whatever input it starts from, so that every screen and command is heard,
// and an input that is kept names what heard it. A reply that builds the screen anew, as one that starts the game again
// on the home scene, leaves the new one to hear the next; one that closes it leaves the screen to be opened again for
// the rest of its turn. SCREEN_REPLIES_SCREEN ("scene 7", "pop-up 187") keeps a run on one screen.
//
// Each command at each screen first has its integers put at the ends of the range one member name at a time, the top
// and then the bottom, the rest of its sample as it was, so that what the sample gates still runs: a few inputs of up
// to sixteen such replies each, before any other damage. A number at an end that a screen adds to, takes from or
// counts up to is found in the first round of the screens' turns. With FUZZ_SEEDS
// naming a folder, the target fills it before the corpus is read with one input for each command at the screen that
// asks for it, and for each screen that asks for none, each the command's sample as it stands: a corpus that is read
// in a few seconds, heard in the turns as any other input.
//
// The game lives from one input to the next, so what an input leaves allocated is no leak, and each input runs through
// most of the game's code: the per-input leak check (a scan of the whole heap) and the weighing of each input's
// features by their rarity cost more than the input itself, and are off unless the command line turns them on, as are
// the naming of each newly covered function, which runs the symbolizer, and the hand-back of free memory to the system
// each second. The fuzzer counts coverage in the game's code alone: not in this file, the sandbox, or the templates of
// the standard library that the game's objects hold. Replies are heard as the game hears them, inside a frame's
// look-ups of files.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/running_game.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/event_bus.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/sfs/codec.h"
#include "sandbox/host/shortcuts/changed_integers.h"
#include "sandbox/host/shortcuts/command_screens.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "sandbox/host/shortcuts/route_preparation.h"

namespace {

using sandbox::Route;

constexpr int framesHeard = 1;

/// A screen hears a round of its commands in its turn, and at least this many inputs, and then the next screen in order
/// has its turn: opening one costs as much as a few replies heard on it, so that most of a turn is spent on replies.
constexpr std::size_t shortestTurn = 16;
/// A turn is over this soon whatever it heard, so that a screen whose replies cost much, as the loading scene's, does
/// not hold up the others: long enough for a round of the commands of a screen that hears a hundred.
constexpr auto longestTurn = std::chrono::milliseconds(1500);

/// An input holds this many steps of a walk through the ends at the most, and is heard for this long at the most.
constexpr std::size_t longestWalk = 16;
constexpr auto longestBatch = std::chrono::milliseconds(100);

/// The bytes before the damage: the screen, low byte first, and the command.
constexpr std::size_t choiceBytes = 3;

/// The screen and the command that an input names.
struct Choice {
  std::uint16_t screen = 0;
  std::uint8_t command = 0;

  static Choice of(const std::uint8_t* data) { return {static_cast<std::uint16_t>(data[0] | data[1] << 8), data[2]}; }
  void into(std::uint8_t* data) const {
    data[0] = static_cast<std::uint8_t>(screen & 0xff);
    data[1] = static_cast<std::uint8_t>(screen >> 8);
    data[2] = command;
  }
  bool operator==(const Choice&) const = default;
};

/// Where the walk of a command's integers stands: the name of the members, and the end that they are put at.
struct EndStep {
  std::string key;
  int end = 0;
};

/// The environment variable that names the one screen of a run.
constexpr const char* onlyScreen = "SCREEN_REPLIES_SCREEN";

/// How often a run tells how far it got.
constexpr auto tellEvery = std::chrono::seconds(15);

/// A screen that heard this many replies was visited in depth.
constexpr int depth = 50;

/// Put before the command line's own flags, which come after them and so have the last word.
char noLeakCheck[] = "-detect_leaks=0";
char noRarityWeights[] = "-entropic=0";
char noFunctionNames[] = "-print_funcs=0";
/// The game holds more than half the memory limit, and handing the free memory back to the system each second only
/// has it fault in again at the next allocations; the limit itself still ends a run that grows.
char noPurges[] = "-purge_allocator_interval=-1";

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
    std::size_t pairs = 0, most = 0;
    for (const auto& [route, heard] : byScreen_) {
      pairs += heard.size();
      most = std::max(most, heard.size());
    }
    fmt::print(stderr, "{} screens hear {} commands in all, at most {} a screen\n", byScreen_.size(), pairs, most);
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
    for (const auto& [route, heard] : byScreen_) endsWalked_.emplace_back(heard.size());
  }

  /// The choice picks the screen and the command among those that it hears, so that an input that changes in its
  /// reply alone is heard on the screen that is open. While the open screen's turn lasts, it hears every input,
  /// whichever screen the input names.
  void hear(Choice choice, const sfs::Value& damage) {
    if (!shown_ && rebuilds_) adoptRebuilt();
    // The inputs that a run starts from name screens at random, and opening each would take the run's time. A screen
    // that a reply closed is opened again for the rest of its turn.
    if (turnIsUp()) {
      shownChoice_ = choice.screen % byScreen_.size();
      turnHeard_ = 0;
      turnBegan_ = std::chrono::steady_clock::now();
    }
    ++turnHeard_;
    const auto& [route, commands] = *std::next(byScreen_.begin(), shownChoice_);
    const std::string& command = commands[choice.command % commands.size()];
    commandsHeard_[shownChoice_] = choice.command % commands.size() + 1;
    if (route != shownRoute_ || !shown_) show(route);
    const auto heardFrom = engine::director().frameCount();
    const auto heardBegan = std::chrono::steady_clock::now();
    const sfs::Object& base = sampleOf(command);
    // A list of objects is so many replies, heard one after the other before the frame.
    const auto* replies = damage.get<sfs::Array>();
    const bool several = replies && !replies->empty() && !base.empty() &&
                         std::ranges::all_of(*replies, [](const sfs::Value& each) { return each.get<sfs::Object>(); });
    hearAll(choice, command, base, several ? replies : nullptr, damage, heardBegan);
    walking_.reset();
    game_.driver.step(framesHeard);
    // A reply that signs out or starts the game anew leaves no screen to hear the next one, and ends its screen's turn:
    // signing in again costs as much as a turn of replies, and the screen's next command is heard in its next turn.
    if (!signedIn()) {
      restart();
      turnHeard_ = std::numeric_limits<std::size_t>::max();
    }
    ++repliesHeard_[route];
    hearingFrames_ += framesSince(heardFrom);
    hearing_ += std::chrono::steady_clock::now() - heardBegan;
    // A run that a fault ends says no more, so it tells how far it got now and then.
    if (heardBegan - lastTold_ >= tellEvery) {
      lastTold_ = heardBegan;
      fmt::print(stderr, "after {:.0f} s: {}\n", std::chrono::duration<double>(heardBegan - began_).count(), reach());
    }
  }

  /// The replies of one input, heard as the game hears its replies: inside a frame's look-ups, which find each file
  /// once.
  void hearAll(Choice choice, const std::string& command, const sfs::Object& base, const sfs::Array* replies,
               const sfs::Value& damage, std::chrono::steady_clock::time_point heardBegan) {
    const engine::files::FindOnce findOnce;
    const std::size_t count = replies ? replies->size() : 1;
    for (std::size_t each = 0; each < count; ++each) {
      const sfs::Value reply = laidOver(base, replies ? (*replies)[each] : damage);
      const auto* object = reply.get<sfs::Object>();
      NetPort::dispatchReply(command, object ? *object : base);
      ++replies_;
      if (!signedIn()) {
        // What the sign-out left unheard of a walk of the ends is heard by a later input.
        if (walking_ == choice) giveBackEnds(choice, count - each - 1);
        break;
      }
      // A screen that takes long over each reply, as one that builds a long list, hears the rest of a walk later.
      if (each + 1 < count && std::chrono::steady_clock::now() - heardBegan > longestBatch) {
        if (walking_ == choice) giveBackEnds(choice, count - each - 1);
        break;
      }
    }
  }

  /// "screens that heard replies: 40 of 195, 31 at least 50 times; 52 openings in 6.1 s, 900 frames; ...", for the end
  /// of a run.
  std::string reach() const {
    const auto inDepth = std::ranges::count_if(repliesHeard_, [](const auto& each) { return each.second >= depth; });
    std::size_t walked = 0, pairs = 0;
    for (std::size_t screen = 0; screen < endsWalked_.size(); ++screen) {
      const auto& commands = std::next(byScreen_.begin(), screen)->second;
      for (std::size_t command = 0; command < commands.size(); ++command) {
        walked += endsWalked_[screen][command] >= 2 * keysOf(commands[command]).size();
        ++pairs;
      }
    }
    return fmt::format(
        "screens that heard replies: {} of {}, {} at least {} times; {} openings in {:.1f} s, {} frames; {} inputs "
        "heard in {:.1f} s, {} frames, {} replies; the ends walked through for {} of {} commands at their screens",
        repliesHeard_.size(), byScreen_.size(), inDepth, depth, openings_,
        std::chrono::duration<double>(opening_).count(), openingFrames_, inputsHeard(),
        std::chrono::duration<double>(hearing_).count(), hearingFrames_, replies_, walked, pairs);
  }

  /// The sample answer of the command that the choice names; empty for a command without one.
  const sfs::Object& sampleOf(Choice choice) const { return sampleOf(commandOf(choice)); }

  /// The command of the screen that the choice names, its commands heard in turn, so that a screen that hears a
  /// hundred of them hears each in one of its turns.
  Choice next(Choice kept, bool keepCommand) const {
    const std::size_t screen = turnIsUp() ? (shownChoice_ + 1) % byScreen_.size() : shownChoice_;
    const std::size_t commands = std::next(byScreen_.begin(), static_cast<std::ptrdiff_t>(screen))->second.size();
    return {static_cast<std::uint16_t>(screen),
            static_cast<std::uint8_t>(keepCommand ? kept.command % commands : commandsHeard_[screen] % commands)};
  }

  /// The next steps of the walk of the command's integers through the ends of the range, as many as an input holds:
  /// each member name at the top and then at the bottom. They are taken as walked.
  std::vector<EndStep> takeEnds(Choice choice) {
    const std::size_t screen = choice.screen % byScreen_.size();
    const auto& commands = std::next(byScreen_.begin(), static_cast<std::ptrdiff_t>(screen))->second;
    const std::size_t command = choice.command % commands.size();
    const std::vector<std::string>& keys = keysOf(commands[command]);
    std::vector<EndStep> steps;
    walking_ = choice;
    for (std::size_t& step = endsWalked_[screen][command]; step < 2 * keys.size() && steps.size() < longestWalk;
         ++step) {
      steps.push_back(
          {keys[step / 2], step % 2 == 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min()});
    }
    return steps;
  }

  /// The last steps taken of a walk are taken again by a later input: those that did not fit, or were not heard in
  /// time.
  void giveBackEnds(Choice choice, std::size_t steps) {
    const std::size_t screen = choice.screen % byScreen_.size();
    const auto& commands = std::next(byScreen_.begin(), static_cast<std::ptrdiff_t>(screen))->second;
    std::size_t& walked = endsWalked_[screen][choice.command % commands.size()];
    walked -= std::min(walked, steps);
  }

  /// One input for each command at the screen that asks for it, and one for each screen that asks for none, in a
  /// folder emptied first. Its reply is no value, so that the sample is heard as it stands.
  void writeSeeds(const std::filesystem::path& folder) const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::size_t screen = 0, written = 0;
    for (const auto& [route, commands] : byScreen_) {
      std::vector<std::size_t> chosen;
      for (std::size_t command = 0; command < commands.size() && command <= 0xff; ++command) {
        if (screens_.screenOf(commands[command]) == route) chosen.push_back(command);
      }
      if (chosen.empty()) chosen.push_back(0);
      for (const std::size_t command : chosen) {
        std::vector<std::uint8_t> input(choiceBytes + 1, noValue);
        Choice{static_cast<std::uint16_t>(screen), static_cast<std::uint8_t>(command)}.into(input.data());
        std::ofstream(folder / fmt::format("{:03}-{:03}", screen, command), std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        ++written;
      }
      ++screen;
    }
    fmt::print(stderr, "{} seeds written\n", written);
  }

 private:
  /// A byte that starts no value of the wire format.
  static constexpr std::uint8_t noValue = 0xff;

  bool turnIsUp() const {
    const std::size_t round = std::next(byScreen_.begin(), static_cast<std::ptrdiff_t>(shownChoice_))->second.size();
    return turnHeard_ >= std::max(round, shortestTurn) || std::chrono::steady_clock::now() - turnBegan_ > longestTurn;
  }

  const sfs::Object& sampleOf(const std::string& command) const {
    static const sfs::Object none;
    const auto sample = samples_.find(command);
    return sample == samples_.end() ? none : sample->second;
  }

  const std::string& commandOf(Choice choice) const {
    const auto& commands = std::next(byScreen_.begin(), choice.screen % byScreen_.size())->second;
    return commands[choice.command % commands.size()];
  }

  const std::vector<std::string>& keysOf(const std::string& command) const {
    auto [found, added] = keys_.try_emplace(command);
    if (added) {
      if (const auto sample = samples_.find(command); sample != samples_.end()) {
        found->second = sandbox::integerKeys(sample->second);
      }
    }
    return found->second;
  }

  std::size_t inputsHeard() const {
    std::size_t heard = 0;
    for (const auto& [route, count] : repliesHeard_) heard += count;
    return heard;
  }

  /// A restart brings another director, whose frames count from nought.
  static std::uint64_t framesSince(std::uint64_t from) {
    const std::uint64_t now = engine::director().frameCount();
    return now >= from ? now - from : now;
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
    const auto from = engine::director().frameCount();
    rebuilds_.reset();
    shownRoute_ = route;
    shown_ = sandbox::showAlone(game_.driver, game_.server, route);
    rebuilds_ = std::make_unique<Rebuilds>(route);
    ++openings_;
    opening_ += std::chrono::steady_clock::now() - began;
    openingFrames_ += framesSince(from);
  }

  std::chrono::steady_clock::time_point began_;
  const sandbox::QuickSettling quickSettling_;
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
  std::size_t turnHeard_ = std::numeric_limits<std::size_t>::max();
  /// By screen, where its order of commands stands.
  std::vector<std::size_t> commandsHeard_;
  std::chrono::steady_clock::time_point turnBegan_;
  std::map<Route, int> repliesHeard_;
  /// By screen and command, how far the walk through the ends has gone.
  std::vector<std::vector<std::size_t>> endsWalked_;
  /// By command, the names of its sample's integer members.
  mutable std::map<std::string, std::vector<std::string>> keys_;
  std::chrono::steady_clock::time_point lastTold_ = std::chrono::steady_clock::now();
  std::size_t replies_ = 0;
  /// The screen and command of the input that the mutator last made of a walk, until it is heard.
  std::optional<Choice> walking_;
  int openings_ = 0;

  std::chrono::steady_clock::duration opening_{};
  std::uint64_t openingFrames_ = 0;
  std::chrono::steady_clock::duration hearing_{};
  std::uint64_t hearingFrames_ = 0;
};

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Made once, before the first input's time starts, and never ended: the game's services outlive any order of static
/// destruction.
ScreenReplies* screens = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.insert(arguments.begin() + 1, {noLeakCheck, noRarityWeights, noFunctionNames, noPurges});
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  screens = new ScreenReplies;
  if (const char* seeds = std::getenv("FUZZ_SEEDS")) screens->writeSeeds(seeds);
  std::atexit([] { fmt::print(stderr, "{}\n", screens->reach()); });
  return 0;
}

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

/// The damage after the choice, encoded; the input as it was when the value does not fit.
std::size_t withDamage(std::uint8_t* data, std::size_t size, std::size_t maxSize, const sfs::Value& damage) {
  const std::optional<sfs::Bytes> bytes = sfs::encodeValue(damage);
  if (!bytes || bytes->size() > maxSize - choiceBytes) return size;
  std::ranges::copy(*bytes, data + choiceBytes);
  return choiceBytes + bytes->size();
}

/// The reply's bytes mutated: those of the input where it was made for this command at this screen, else those of the
/// command's sample, so that the damage is of the shape that the command's handler reads.
std::size_t mutateBytes(std::uint8_t* data, std::size_t size, std::size_t maxSize, bool madeHere,
                        const sfs::Object& sample) {
  if (!madeHere) size = withDamage(data, size, maxSize, sample);
  if (size == choiceBytes) data[size++] = 0;  // a null
  return choiceBytes + LLVMFuzzerMutate(data + choiceBytes, size - choiceBytes, maxSize - choiceBytes);
}

/// The next steps of the walk of the command at its screen through the ends, as one input of so many replies; nought
/// once the walk is over, or where not one step fits.
std::size_t walkOn(std::uint8_t* data, std::size_t maxSize, Choice choice, const sfs::Object& sample) {
  const std::vector<EndStep> steps = screens->takeEnds(choice);
  sfs::Array replies;
  for (const EndStep& step : steps)
    replies.push_back(sandbox::keyAtEnd(sample, step.key, step.end).value_or(sfs::Object{}));
  // A walk too long for one input is heard half at a time.
  for (std::size_t kept = replies.size(); kept > 0; kept /= 2) {
    replies.resize(kept);
    if (const std::size_t size = withDamage(data, choiceBytes, maxSize, replies); size > choiceBytes) {
      screens->giveBackEnds(choice, steps.size() - kept);
      return size;
    }
  }
  screens->giveBackEnds(choice, steps.size());
  return 0;
}

/// The command's walk through the ends while it lasts; after it, half the time the reply's bytes are mutated, and half
/// the time the command's sample gets odd values that random bytes would seldom spell: in one member, or at the ends
/// of the range in any of its integers.
std::size_t mutateReply(std::uint8_t* data, std::size_t size, std::size_t maxSize, bool madeHere,
                        std::minstd_rand& random) {
  const Choice choice = Choice::of(data);
  const sfs::Object& sample = screens->sampleOf(choice);
  if (const std::size_t walked = walkOn(data, maxSize, choice, sample)) return walked;
  if (sample.empty() || random() % 2 == 0) return mutateBytes(data, size, maxSize, madeHere, sample);
  const sfs::Value changed =
      random() % 2 == 0 ? oneMemberChanged(sample, random, oddValue(random)) : integersAtEnds(sample, random);
  const std::size_t damaged = withDamage(data, choiceBytes, maxSize, changed);
  return damaged > choiceBytes ? damaged : mutateBytes(data, size, maxSize, madeHere, sample);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  if (maxSize <= choiceBytes) return size;
  std::minstd_rand random(seed);
  if (size < choiceBytes) {
    std::fill(data, data + choiceBytes, 0);
    size = choiceBytes;
  }
  // What is kept names the screen that heard it.
  const Choice made = Choice::of(data);
  const Choice choice = screens->next(made, random() % commandKeptOdds == 0);
  choice.into(data);
  return mutateReply(data, size, maxSize, made == choice, random);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < choiceBytes) return 0;
  const auto decoded = sfs::decodeValue({data + choiceBytes, size - choiceBytes});
  const auto* damage = std::get_if<sfs::Value>(&decoded);
  screens->hear(Choice::of(data), damage ? *damage : sfs::Value(sfs::Object{}));
  return 0;
}
