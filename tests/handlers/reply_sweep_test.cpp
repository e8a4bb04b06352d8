// Every command of the reply table is fed its sample answer, damaged in every way that one key can be, with an empty
// model and with a filled one. A command is in here by being in the table.

#include <climits>

#include "game/replies.h"
#include "net/dispatcher.h"
#include "net/reply_table.h"
#include "tests/support/game/game.h"
#include "ui/prompt/wait_layer.h"
#include "ui/prompt/waiting_layer.h"

namespace {

using Visit = std::function<void(const sfs::Value& damaged)>;

constexpr std::size_t overlong = 70;

void forEachDamage(const sfs::Value& value, const Visit& visit);

void damageObject(const sfs::Object& object, const Visit& visit) {
  for (const sfs::Entry& entry : object) {
    sfs::Object copy = object;
    forEachDamage(entry.value, [&](const sfs::Value& damaged) {
      copy.put(entry.key, damaged);
      visit(copy);
    });
    copy.erase(entry.key);
    visit(copy);
  }
}

/// The elements of a list are alike, so damaging the first stands for all.
template <class List>
void damageList(const List& list, const Visit& visit) {
  visit(List());
  if (list.empty()) return;
  visit(List(overlong, list.front()));
  if constexpr (std::same_as<List, sfs::Array>) {
    forEachDamage(list.front(), [&](const sfs::Value& damaged) {
      sfs::Array shortened{damaged};
      if (list.size() > 1) shortened.push_back(list.back());
      visit(shortened);
    });
  } else if constexpr (std::same_as<List, std::vector<int>>) {
    visit(List{INT_MIN, INT_MAX, -1});
  }
}

void forEachDamage(const sfs::Value& value, const Visit& visit) {
  visit(value.get<std::string>() ? sfs::Value(7) : sfs::Value("of another type"));
  std::visit(
      [&]<class Held>(const Held& held) {
        if constexpr (std::same_as<Held, int>) {
          for (const int number : {-1, INT_MIN, INT_MAX}) visit(number);
        } else if constexpr (std::same_as<Held, std::string>) {
          visit("");
        } else if constexpr (std::same_as<Held, sfs::Object>) {
          damageObject(held, visit);
        } else if constexpr (requires { held.front(); }) {
          damageList(held, visit);
        }
      },
      value.data());
}

std::vector<std::string> everyModule() {
  ReplyTable table;
  addAllReplies(table);
  std::vector<std::string> modules;
  for (const std::string& command : table.commands()) modules.emplace_back(moduleOf(command));
  modules.erase(std::unique(modules.begin(), modules.end()), modules.end());
  return modules;
}

class ReplySweep : public SignedIn, public testing::WithParamInterface<std::string> {
 protected:
  ReplySweep() {
    // A wild id names a picture or a word that no resources have, which the game must survive and need not avoid.
    engine::setMissListener({});
  }

  void feed(const std::string& command, const sfs::Object& reply) {
    Utility::addWaitLayer(command);
    NetPort::dispatchReply(command, reply);
    if (const WaitingLayer* overlay = WaitingLayer::current()) {
      EXPECT_THAT(overlay->pendingNames(), testing::Not(testing::Contains(command))) << reply;
    }
    clearPrompts();
  }

  void feedDamaged(const sandbox::SampleAnswer& sample) {
    damageObject(sample.reply, [&](const sfs::Value& damaged) { feed(sample.command, *damaged.get<sfs::Object>()); });
    // Whatever the replies set going runs for a moment, and is then cleared away.
    frames(2);
    engine::director().replaceScene(make<Scene>());
    frames(1);
  }

  const std::vector<sandbox::SampleAnswer> samples = server.sampleAnswers();
};

TEST_P(ReplySweep, SurvivesEveryDamagedAnswer) {
  for (const std::string& command : replyTable().commands()) {
    if (moduleOf(command) != GetParam()) continue;
    EXPECT_THAT(samples, testing::Contains(testing::Field(&sandbox::SampleAnswer::command, command)))
        << "no sample answer";
  }

  for (const bool filled : {false, true}) {
    for (const sandbox::SampleAnswer& sample : samples) {
      if (moduleOf(sample.command) != GetParam()) continue;
      if (filled) {
        for (const auto& other : samples) {
          if (moduleOf(other.command) == GetParam()) feed(other.command, other.reply);
        }
      }
      feedDamaged(sample);
    }
    if (filled) break;
    for (const auto& other : samples) feed(other.command, other.reply);
  }
}

INSTANTIATE_TEST_SUITE_P(, ReplySweep, testing::ValuesIn(everyModule()), [](const auto& info) { return info.param; });

}  // namespace
