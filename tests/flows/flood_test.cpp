// Every command of the reply table is heard many times over at the screen that shows it, its numbers and texts
// changing from one answer to the next: what an answer opens stands once, and what it fills holds its rows once,
// however often it comes. The commands are swept in shards, each a process of its own.

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/client.h"
#include "client/session/session.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "platform/engine/action/action_runner.h"
#include "platform/engine/scene/scheduler.h"
#include "sandbox/host/shortcuts/command_screens.h"
#include "tests/flows/route_samples.h"

namespace {

constexpr int answers = 300;
constexpr int shards = 8;
/// What a screen may hold more after the answers than after the first: a rank that the changing numbers added, three
/// messages of one kind in place of one. Each answer that stacked would leave a node at the least.
constexpr std::size_t slack = 150;
/// Longer than what an answer sets going for a while takes to end: the gains that float up one after another, a banner.
constexpr int mostSettlingFrames = engine::Director::framesPerSecond * 15;
/// Answers that tell of a new event each, which adds its line to a log that the screen keeps while it is open: the
/// manor's notice board, the prizes of the wheel's spins.
const std::set<std::string, std::less<>> logged = {"manor.occupy", "turn.divine"};

/// The sample told apart by the round: a text gets the round's number, a number above 1 goes up by one every other
/// round. "ret" stays, as it tells success from refusal.
sfs::Value varied(const sfs::Value& value, int round) {
  return std::visit(
      [&]<class Held>(const Held& held) -> sfs::Value {
        if constexpr (std::same_as<Held, std::string>) {
          return held.empty() ? held : fmt::format("{} {}", held, round);
        } else if constexpr (std::same_as<Held, int>) {
          return held > 1 ? held + round % 2 : held;
        } else if constexpr (std::same_as<Held, sfs::Array>) {
          sfs::Array copy;
          for (const sfs::Value& each : held) copy.push_back(varied(each, round));
          return copy;
        } else if constexpr (std::same_as<Held, sfs::Object>) {
          sfs::Object copy;
          for (const sfs::Entry& entry : held) {
            copy.put(entry.key, entry.key == "ret" ? entry.value : varied(entry.value, round));
          }
          return copy;
        } else {
          return value;
        }
      },
      value.data());
}

/// A refusal, whose prompt is the dispatcher's: the flood hears what opens or fills a screen. A sample is a refusal
/// where the practice world's books refuse what its request would cost.
bool isRefusal(const sfs::Object& reply) {
  for (const sfs::Entry& entry : reply) {
    if (entry.key != "ret") continue;
    const int* code = entry.value.get<int>();
    return code && *code != 0;
  }
  return false;
}

/// How many nodes of each class the scene holds.
void countKinds(const Node& node, std::map<std::string, int>& kinds) {
  ++kinds[typeid(node).name()];
  for (const Node* child : node.children()) countKinds(*child, kinds);
}

class Flood : public RouteSamples, public testing::WithParamInterface<int> {
 protected:
  Flood() {
    // A changed id names a picture or a word that no resources have, which the game must survive.
    engine::setMissListener({});
  }

  void hear(const std::string& command, const sfs::Object& sample, int round) {
    NetPort::dispatchReply(command, *varied(sample, round).get<sfs::Object>());
  }

  /// After what the answers set going has played out.
  std::map<std::string, int> settledKinds() {
    settle();
    for (int frame = 0; frame < mostSettlingFrames && engine::scheduler().actions().endingCount() > 0; ++frame) {
      frames(1);
    }
    std::map<std::string, int> kinds;
    countKinds(scene(), kinds);
    return kinds;
  }

  static std::string grownKinds(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::string grown;
    for (const auto& [kind, count] : after) {
      const auto earlier = before.find(kind);
      const int was = earlier == before.end() ? 0 : earlier->second;
      if (count > was) grown += fmt::format(" {} {} -> {};", kind, was, count);
    }
    return grown;
  }

  void flood(const sandbox::SampleAnswer& sample, sandbox::Route route) {
    SCOPED_TRACE(fmt::format("{} at {}", sample.command, sandbox::describeRoute(route)));
    sandbox::showAlone(driver, server, route);
    hear(sample.command, sample.reply, 0);
    const std::map<std::string, int> once = settledKinds();
    const std::size_t afterOne = Node::liveCount();
    for (int round = 1; round < answers; ++round) {
      hear(sample.command, sample.reply, round);
      frames(1);
    }
    const std::map<std::string, int> all = settledKinds();
    EXPECT_LE(Node::liveCount(), afterOne + slack) << "grew:" << grownKinds(once, all);
  }
};

TEST_P(Flood, ARepeatedAnswerStacksNothing) {
  signIn();
  const auto signInAgain = [this] {
    quit();
    signIn();
  };
  const auto signInAgainIfOut = [&] {
    if (client().session.netStatus != NetStatus::InGame) signInAgain();
  };
  const sandbox::CommandScreens screens = sandbox::CommandScreens::learn(driver, server, signInAgainIfOut);
  const std::vector<sandbox::SampleAnswer> samples = server.sampleAnswers();
  for (std::size_t index = GetParam(); index < samples.size(); index += shards) {
    const sandbox::SampleAnswer& sample = samples[index];
    if (!replyTable().find(sample.command) || logged.contains(sample.command) || isRefusal(sample.reply)) continue;
    flood(sample, screens.screenOf(sample.command));
    signInAgainIfOut();
  }
}

INSTANTIATE_TEST_SUITE_P(, Flood, testing::Range(0, shards),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Shard{}", info.param); });

}  // namespace
