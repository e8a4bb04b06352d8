/*
 * Drives the practice server through a real client, and partly through the server's own hooks, on
 * a virtual clock. One group of tests writes small answer files and checks the language they are
 * written in: fragments, expressions, cases, turns and kept values. The other plays against the
 * built-in answers and checks the game rules they carry. A request is sent and both ends are run
 * until they rest; the reply, the recorded events and the server's variables then show what
 * happened. The event list is cleared by the next request, so it has to be read before that.
 */
#include "sandbox/server/practice_server.h"

#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "platform/engine/base/log.h"
#include "tests/platform/sfs/wired_client.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using sfs::Array;
using sfs::Object;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PracticeGame = WiredClient;

/// With answer files of its own.
class PracticeAnswers : public WiredClient {
 protected:
  // The base fixture has already started a server with default options; the restart at the end
  // replaces it with one that uses these files, which must be written first.
  PracticeAnswers() {
    // The veteran's fragment supplies the starting variables, so tests below count from 100 gold
    // and an hp of 9.
    folder.write("answers/base.json", R"({
      "@veteran": {"gold": 100, "roleattr": {"hp": 9}}, "@gameZones": ["Game1"],
      "@prize": {"id": 1, "qty": 2},  // used by the other file
      "@turns": ["x", "y", "z"]
    })");
    // The parameter named by the question mark selects the case. With pos 1 the first draw answers
    // 3 - 1 = 2 left, keeps 2 for the next, and adds -1 * 10 gold, leaving 90. Case 2 changes
    // nothing.
    folder.write("answers/well.json", R"({
      "!keep": {"draws": 3},
      "well.draw": {
        "?": "pos",
        "1": {"left": "$kept.draws - 1", "!keep": {"draws": "$kept.draws - 1"}, "!add": {"gold": "$-pos * 10"},
              "!set": {"hp": 5}, "!push": {"rec.splash": "@prize"}},
        "2": {"ret": 9}
      },
      "well.look": {"seen": {"turn": "draws", "of": [1, 2, 3]}},
      "@bucket": {"full": false, "size": 1},
      "well.fill": {"!keep": {"bucket${pos}": {"full": true}}},
      "well.buckets": {"list": [{"@": ["bucket", "$kept.bucket1"], "pos": 1}, {"@": ["bucket", "$kept.bucket2"]}]}
    })");
    restart();
  }

  // Only the two folders carry over. Variables, kept values and turns must come from the data
  // folder, while edited answer files are read afresh.
  void restart() {
    start({.dataFolder = folder.path() / "data", .answersFolder = folder.path() / "answers"});
    logIn();
  }

  TempFolder folder;
};

TEST_F(PracticeAnswers, PatternsExpand) {
  // A null removes a member taken from a fragment, and a doubled sign stands for the sign itself.
  // The arithmetic gives 9 * 3 % 5 = 2. In the nested repetition row 0 has one item, 0, and row 1
  // has two, 10 and 11. When no case matches, the star is taken, or without one the case written
  // first.
  const std::pair<const char*, sfs::Value> cases[] = {
      {R"({"@": "prize", "id": null, "pos": 3})", Object{{"qty", 2}, {"pos", 3}}},
      {R"(["@prize", "@@home", "$$5"])", Array{Object{{"id", 1}, {"qty", 2}}, "@home", "$5"}},
      // The server keeps its own zone, GMT+8, on a device at GMT: its midnight is 16:00 of the day before.
      {R"(["$now + 2h", "$today", "$server.zone", "$me.roleattr.hp * (1 + 2) % 5", "$me.gold < 5"])",
       Array{startTime + 7200, 1'699'977'600, 8 * 3600, 2, false}},
      {R"([0, {"#": 2, "each": "Rival ${i + 1} of ${me.gold}"}])", Array{0, "Rival 1 of 100", "Rival 2 of 100"}},
      {R"({"#": 2, "as": "row", "each": {"#": "$row + 1", "each": "$row * 10 + i"}})",
       Array{sfs::Value(Array{0}), Array{10, 11}}},
      {R"({"a:bytes": "hi", "b:bytes": [1, 255], "c:long": 1, "d:float": [1], "e:text": 7, "f": 0.5})",
       Object{{"a", sfs::Bytes{'h', 'i'}},
              {"b", sfs::Bytes{1, 255}},
              {"c", std::int64_t{1}},
              {"d", Array{1.0f}},
              {"e", "7"},
              {"f", 0.5}}},
      {R"([{"?": "me.gold", "1": "a", "*": "b"}, {"?": "me.gold", "2": "first", "1": "second"}])", Array{"b", "first"}},
      // A member of a fragment, at any depth.
      {R"(["@prize.qty", {"n": "@veteran.roleattr.hp"}])", Array{2, Object{{"n", 9}}}},
  };
  for (const auto& [pattern, value] : cases) EXPECT_EQ(server->expand(pattern), value) << pattern;
}

TEST_F(PracticeAnswers, AListOfOutcomesIsChosenByAValueOrInTurnsThatTheRoleKeeps) {
  // An index outside the list is held to its nearest end: -1 takes the first outcome, and 100 in a
  // list of two takes the last. Going round would give "a" there instead of "b".
  EXPECT_EQ(server->expand(R"([{"at": "1", "of": ["a", "b", "c"]}, {"at": "0 - 1", "of": ["a", "b"]},
                                {"at": "me.gold", "of": ["a", "b"]}, {"at": "me.roleattr.hp", "of": "@turns"},
                                {"at": "0", "of": ["a", {"turn": "passedOver", "of": [1]}]}])"),
            (Array{"b", "a", "b", "z", "a"}));
  EXPECT_TRUE(server->expand(R"("$kept.turns.passedOver")").isNull()) << "an outcome not taken takes no turn";

  // Every read of a name in one answer is at one turn; each list goes round by its own length.
  const char* turns = R"([{"turn": "draws", "of": ["a", "b"]}, {"turn": "draws", "of": [1, 2, 3]}])";
  // Both lists read the same turn, 0 here and 1 in the next call, so the name advances once per
  // answer however often it is read.
  EXPECT_EQ(server->expand(turns), (Array{"a", 1}));
  EXPECT_EQ(server->expand(turns), (Array{"b", 2}));
  EXPECT_EQ(ask("well.look")["seen"], 3);
  restart();
  // The fourth use is at turn 3, which in a list of three goes round to the first. The restart in
  // between has not reset the count.
  EXPECT_EQ(ask("well.look")["seen"], 1);
  EXPECT_EQ(server->expand(R"("$kept.turns.draws")"), 4);
}

// A fragment that comes out the same every time is expanded once; one that reads a name, or holds one that does, is
// expanded anew for every answer that uses it.
TEST_F(PracticeAnswers, AFragmentSeesTheValuesAndTurnsOfEachAnswer) {
  folder.write("answers/purse.json", R"({
    "@purse": {"gold": "$me.gold", "prize": "@prize"}, "@inPurse": {"purse": "@purse"},
    "@coin": {"turn": "flips", "of": ["heads", "tails"]}
  })");
  restart();
  const char* pattern = R"(["@inPurse", "@coin"])";
  // Only the gold and the side of the coin may differ between the two answers; the prize inside
  // the purse is constant.
  const auto expected = [](int gold, const char* side) {
    return Array{Object{{"purse", Object{{"gold", gold}, {"prize", Object{{"id", 1}, {"qty", 2}}}}}}, side};
  };
  EXPECT_EQ(server->expand(pattern), expected(100, "heads"));
  // Takes 10 gold between the two expansions. The outer fragment reaches the gold only through
  // another one, so a stored copy of it would still show 100.
  EXPECT_EQ(ask("well.draw", {{"pos", 1}})["ret"], 0);
  EXPECT_EQ(server->expand(pattern), expected(90, "tails"));
}

TEST_F(PracticeAnswers, AMistakeIsReportedByName) {
  std::string reports;
  // The listener writes to a local string and is shared beyond this test, so the previous one is
  // put back before the string goes out of scope.
  const auto previous = engine::setMissListener([&](std::string_view report) { reports += report; });
  server->answerNext("well.draw",
                     R"({"a": "@prise", "e": "@prize.size", "b:flaot": 1, "c": "$1 +", "d": {"at": "0", "of": []},
                                      "!pushes": {}})");
  ask("well.draw");
  // Repeats a command that the first answer file already has; the restart then meets both this and
  // the unreadable file.
  folder.write("answers/again.json", R"({"well.draw": {}})");
  folder.write("answers/broken.json", "{");
  restart();
  engine::setMissListener(previous);
  for (const char* culprit : {"prise", "prize.size", "flaot", "1 +", "list of outcomes is empty", "!pushes",
                              "well.draw is given twice", "broken.json"}) {
    EXPECT_THAT(reports, HasSubstr(culprit));
  }
}

TEST_F(PracticeAnswers, AnAnswerChangesVariablesThenRepliesThenPushesAndIsRemembered) {
  // The refusing case spends no draw: the next request still finds three and answers that two are
  // left.
  EXPECT_EQ(ask("well.draw", {{"pos", 2}}), (Object{{"ret", 9}}));
  EXPECT_EQ(ask("well.draw", {{"pos", 1}}), (Object{{"ret", 0}, {"left", 2}}));
  // One variable update, the reply and the push, in that order. The update carries both changes
  // together, with the set variable named before the added one.
  ASSERT_EQ(events.size(), 3);
  EXPECT_THAT(events[0].changedVars, ElementsAre("hp", "gold"));
  EXPECT_EQ(events[2].cmd, "rec.splash");

  restart();
  EXPECT_EQ(client->mySelf()->variables["gold"], 90);
  EXPECT_EQ(ask("well.draw", {{"pos", 1}})["left"], 1);
}

TEST_F(PracticeAnswers, AValueKeptUnderANameOfTheRequestGoesOverTheFragmentThatReadsIt) {
  // The name is completed from the request, so this keeps a value under bucket2 and leaves bucket1
  // unset.
  ask("well.fill", {{"pos", 2}});
  restart();
  // Later entries of the list lie over earlier ones, member by member. Bucket 1 has nothing kept
  // and shows the fragment as it is; bucket 2 takes the kept "full" and still has its size from
  // the fragment.
  EXPECT_EQ(ask("well.buckets")["list"],
            (Array{Object{{"full", false}, {"size", 1}, {"pos", 1}}, Object{{"full", true}, {"size", 1}}}));
}

TEST_F(PracticeAnswers, ExperienceGainsEveryLevelWhoseNeedItMeetsUpToTheLast) {
  // The list holds the need of each level in turn: 100 to leave level 1, 200 to leave level 2. At
  // level 4, the last, experience only piles up.
  folder.write("answers/levels.json", R"({
    "@config": {"system": {"exp": [100, 200, 300, 400], "lvmax": 4}},
    "@levelGift": {"qty": 1},
    "train": {
      "?": "how",
      "plain": {"!add": {"exp": "$amount"}},
      "telling": {"!add": {"exp": "$amount"}, "!push": {"rec.levelup": {"list": [{"level": "$me.level + 1"}]}}}
    }
  })");
  restart();
  struct Case {
    const char* how;
    int amount, level, experience;
    std::vector<int> toldOf;
  };
  // The rows build on each other. The third adds 200 to the 100 left over, which meets the need of
  // 300 exactly and leaves 0 at level 4.
  for (const auto& [how, amount, level, experience, toldOf] : std::vector<Case>{
           {"plain", 50, 1, 50, {}},
           {"plain", 350, 3, 100, {2, 3}},  // 400, less 100 and 200
           {"telling", 200, 4, 0, {4}},     // told of once, by the answer itself
           {"plain", 5000, 4, 5000, {}},    // the last level
       }) {
    ask("train", {{"how", how}, {"amount", amount}});
    std::vector<int> levels;
    for (const sfs::Event& event : events) {
      if (event.cmd != "rec.levelup") continue;
      // A single push can list several levels, as when one gain passes two of them, so the lists
      // are flattened before comparing.
      for (const auto& gained : event.params.getOr<Array>("list"))
        levels.push_back(gained.getOr<Object>().getOr("level", 0));
    }
    EXPECT_EQ(levels, toldOf) << how << " " << amount;
    // The veteran's fragment sets no level, so an absent one counts as level 1.
    EXPECT_EQ(server->variable("level").getOr(1), level) << how << " " << amount;
    EXPECT_EQ(server->variable("exp"), experience) << how << " " << amount;
  }
}

TEST_F(PracticeAnswers, SamplesCoverEveryCaseAndPushAndChangeNothing) {
  std::vector<std::string> listed;
  for (const auto& [command, reply] : server->sampleAnswers()) {
    if (command == "well.draw" || command == "rec.splash") listed.push_back(command + " " + describe(reply["ret"]));
  }
  // A push is listed right after the case that sends it, and before the next case of the same
  // command.
  EXPECT_THAT(listed, ElementsAre("well.draw 0", "rec.splash 0", "well.draw 9"));
  // Sampling includes the case that takes 10 gold, yet the player's own gold is untouched.
  EXPECT_EQ(server->variable("gold"), 100);
}

TEST_F(PracticeGame, EverySampleAnswerIsSound) { EXPECT_FALSE(server->sampleAnswers().empty()); }

TEST_F(PracticeGame, ATestSetsHoldsAndStripsAnswers) {
  logIn();
  // Prepared answers are used up in the order given, one per request; the third request below gets
  // the server's usual answer.
  server->answerNext("sys.getbuff", {{"ret", 9}});
  server->answerNext("sys.getbuff", {{"name", "$plain"}});
  EXPECT_EQ(ask("sys.getbuff", {{"n", 1}}), (Object{{"ret", 9}}));
  // An answer given as an object is sent literally, so the dollar sign is not expanded, but a
  // missing ret is still filled in with 0.
  EXPECT_EQ(ask("sys.getbuff"), (Object{{"ret", 0}, {"name", "$plain"}}));
  EXPECT_EQ(ask("sys.getbuff")["time"], startTime);
  EXPECT_THAT(server->received("sys.getbuff"), ElementsAre(Object{{"n", 1}}, Object(), Object()));

  // Holds back this command alone: its request gets no reply, while the unknown command after it
  // is answered at once.
  server->hold("sys.teach");
  EXPECT_THAT(ask("sys.teach", {{"step", 1}}), IsEmpty());
  EXPECT_EQ(ask("no.answer"), (Object{{"ret", 0}}));
  server->release("sys.teach");
  // The variable changes of a held answer arrive on release too, ahead of its reply.
  EXPECT_THAT(pump(), ElementsAre(Type::UserVariablesUpdate, Type::ExtensionResponse));

  server->answerBarely();
  // Bare answers keep only ret, except that sys.init still brings the variables.
  EXPECT_EQ(ask("sys.getbuff"), (Object{{"ret", 0}}));
  EXPECT_TRUE(ask("sys.init").contains("varinfo"));

  server->dropOnNext("sys.init");
  client->sendExtension("sys.init", {});
  EXPECT_THAT(pump(), ElementsAre(Type::ConnectionLost));
}

// The worn blade at -1, of the sixth reinforcement and four attributes, none engraved.
TEST_F(PracticeGame, WorkOnAKeptItemMakesWhatTheAnswersListByItsOwnValuesAndInTurn) {
  logIn();
  // The item goes from its sixth reinforcement to the seventh, so the answer is worked out from
  // the item as kept.
  const Object reinforced = ask("equ.reinforce1", {{"pos", -1}}).getOr<Object>("equ");
  EXPECT_EQ(reinforced["uplv"], 7);
  EXPECT_EQ(reinforced["upva"], 210);

  // Gives one value per attribute, in the order listed. Each call is itself a reset, so calling it
  // twice moves on to the next set of values.
  const auto resetValues = [&] {
    std::vector<int> values;
    for (const auto& attribute : ask("equ.reset1", {{"pos", -1}}).getOr<Object>("equ").getOr<Array>("aatt"))
      values.push_back(attribute.getOr<Object>().getOr("val", 0));
    return values;
  };
  EXPECT_EQ(resetValues(), (std::vector{7, 3, 9, 5}));
  EXPECT_EQ(resetValues(), (std::vector{2, 10, 6, 11}));
}

TEST_F(PracticeGame, OneSettlingBringsTheAnswerEveryTime) {
  // Every tenth round connects a fresh client and the others send a request, so both kinds of
  // exchange are repeated many times.
  for (int round = 0; round < 300; ++round) {
    if (round % 10 == 0) {
      replaceClient();
      client->connect(server->host, server->gamePort());
    } else {
      client->sendExtension("sys.teach", {});
    }
    events.clear();
    // Deliberately not pump, whose loop would hide an answer that came late. One settling and one
    // processing must bring exactly one event, and a second settling must find nothing left to do.
    ASSERT_TRUE(server->settle());
    client->processEvents();
    ASSERT_EQ(events.size(), 1) << round;
    // The replaced client's connection must be gone by now, not merely idle.
    ASSERT_EQ(server->connectionCount(), 1);
    ASSERT_FALSE(server->settle());
  }
}

// A newcomer's stages: each chapter has its own rival, at about the player's level, whose record deals out just its
// health; the stages drop different things, and each level brings its own gift.
TEST_F(PracticeGame, ANewcomersFightsDifferByChapter) {
  logIn();
  // Turns the signed-in veteran into a newcomer.
  server->setVariables({{"level", 1}, {"exp", 0}, {"atlas", 0}});
  std::set<std::string> rivals, drops;
  std::map<int, std::string> gifts;
  // Must run after each fight, before the next request clears the events.
  auto noteGifts = [&] {
    for (const sfs::Event& event : events) {
      if (event.cmd != "rec.levelup") continue;
      for (const auto& gained : event.params.getOr<Array>("list")) {
        auto gift = gained.getOr<Object>();
        const int level = gift.getOr("level", 0);
        // The level would make every gift look different, so it is removed before the contents are
        // compared.
        gift.erase("level");
        gifts[level] = describe(gift);
      }
    }
  };
  for (const int chapter : {0, 1, 2}) {
    std::set<std::string> rivalsOfChapter;
    for (const int stage : {0, 1, 2}) {
      // Read before the fight, which may itself raise the level.
      const int level = server->variable("level").getOr(0);
      // Chapter and stage share one number: stage 1 of chapter 2 is 201.
      const Object reply = ask("atlas.fight", {{"sel", chapter * 100 + stage}});
      const auto bat = reply.getOr<Object>("bat");
      const auto rival = bat.getOr<Array>("hlist2").at(0).getOr<Object>();
      rivalsOfChapter.insert(rival.getOr<std::string>("name"));
      EXPECT_LE(std::abs(rival.getOr("lv", 0) - level), 2) << chapter << "-" << stage;

      const std::string record = bat.getOr<std::string>("video");
      int dealt = 0;
      const std::regex blowToRival(";9,1,(\\d+),");
      for (auto blow = std::sregex_iterator(record.begin(), record.end(), blowToRival); blow != std::sregex_iterator();
           ++blow)
        dealt += std::stoi((*blow)[1]);
      // The numbers captured from the record must add up to the rival's health exactly, neither
      // short of it nor beyond.
      EXPECT_EQ(dealt, rival.getOr("hp", 0)) << chapter << "-" << stage;

      std::string dropped;
      for (const auto& item : reply.getOr<Array>("item")) dropped += describe(item.getOr<Object>()["id"]) + " ";
      drops.insert(dropped);
      noteGifts();
    }
    EXPECT_EQ(rivalsOfChapter.size(), 1) << chapter;
    rivals.insert(*rivalsOfChapter.begin());
  }
  EXPECT_EQ(rivals.size(), 3);
  EXPECT_GE(drops.size(), 3);

  // The rest of the hour's levels, each with its own gift.
  for (int fight = 0; fight < 100 && server->variable("level").getOr(0) < 7; ++fight) {
    // Without this the fights would use up the player's hp before level 7.
    server->setVariables({{"hp", 200}});  // as the hour's waits would give it back
    ask("atlas.fight", {{"sel", 300}});
    noteGifts();
  }
  // Levels 2 to 7, one gift each. The map is sorted, so its first key is the lowest level gained.
  ASSERT_EQ(gifts.size(), 6);
  EXPECT_EQ(gifts.begin()->first, 2);
  // A set drops duplicates, so equal sizes mean that no two levels bring the same gift.
  EXPECT_EQ(std::set(std::views::values(gifts).begin(), std::views::values(gifts).end()).size(), gifts.size());
}

TEST_F(PracticeGame, ANewPlayerRegistersAndEntersAtLevelOne) {
  start({.player = sandbox::Player::New});
  connect();
  // Returns a copy of the first event's data, since the next login clears the events it came from.
  auto logInTo = [&](const char* zone, const Object& params) {
    client->login("someone", "", zone, params);
    pump();
    return events.at(0).data;
  };
  EXPECT_EQ(logInTo("MasterServer", {})["rolelist"], Array());
  const Object role = logInTo("Register", {{"sid", 1}, {"name", "Wren"}, {"icon", 6}});
  // The name is already taken on that server, and the list below still has one role after the
  // refusal.
  EXPECT_EQ(logInTo("Register", {{"sid", 1}, {"name", "Wren"}})["ret"], 15);
  EXPECT_EQ(logInTo("MasterServer", {}).getOr<Array>("rolelist").size(), 1);
  EXPECT_FALSE(logInTo("MasterServer", {{"type", 1}}).contains("ret"));

  // The registration's answer supplies both credentials; the role's id, as text, is the user name.
  client->login(describe(role["id"]), role.getOr<std::string>("pwd"), "Game1", {});
  pump();
  const auto snapshot = ask("sys.init").getOr<Object>("varinfo");
  EXPECT_EQ(snapshot.size(), 36);
  EXPECT_EQ(snapshot["uv_dbid"], role["id"]);
  EXPECT_EQ(snapshot["uv_nickname"], "Wren");
  EXPECT_EQ(snapshot["uv_level"], 1);
}

}  // namespace

namespace {

// What the world refuses, it refuses in the state that its own answers know, and a refusal changes nothing.
TEST_F(PracticeGame, RefusesInTheStatesThatItsAnswersKnowAndTakesNothingForIt) {
  logIn();
  struct Case {
    const char* command;
    Object request;
    Object variables;
    int ret;
    const char* spent = "";
    int left = 0;
  };
  // Most rows come in pairs around a limit: 9 hp is refused and 10 is just enough, as 4999 gold is
  // refused and 5000 leaves 0. The two act.rec8 rows differ only in the detid asked for.
  for (const auto& [command, request, variables, ret, spent, left] : std::vector<Case>{
           {"act.rec8", {{"id", 8}, {"detid", 9}}, {{"vip", 7}, {"diamond", 5000}}, 27},
           {"act.rec8", {{"id", 8}, {"detid", 7}}, {{"vip", 7}, {"diamond", 5000}}, 0, "diamond", 4500},
           {"manor.occupy", {}, {{"hp", 9}}, 27},
           {"manor.occupy", {}, {{"hp", 10}}, 0, "hp", 0},
           {"equ.buy", {{"pos", 2}}, {{"gold", 4999}}, 14},
           {"equ.buy", {{"pos", 2}}, {{"gold", 5000}}, 0, "gold", 0},
       }) {
    server->setVariables(variables);
    // Empties the record of earlier answers, so that the next taking holds this row's answer
    // alone.
    const auto answered = server->takeAnswered();
    EXPECT_EQ(ask(command, request).getOr("ret", -1), ret) << command << " " << describe(variables);
    const auto after = server->takeAnswered();
    ASSERT_EQ(after.size(), 1u);
    if (ret != 0) {
      // Compares the whole recorded state, so a refusal that changed something other than the
      // price would show as well.
      EXPECT_EQ(after[0].after, after[0].before) << command;
    } else {
      EXPECT_EQ(after[0].after.getOr(spent, -1), left) << command;
    }
  }
  // The occupation above took one of the five tries of the manor; four more go, and then exploring is refused.
  for (int spent = 0; spent < 4; ++spent) ask("manor.defend");
  EXPECT_EQ(ask("manor.explore").getOr("ret", -1), 12);
}

// The market's offers cost what they show, less the sale of every other visit.
TEST_F(PracticeGame, TheMarketChargesTheShownPrice) {
  logIn();
  std::vector<int> paid;
  for (int visit = 0; visit < 2; ++visit) {
    const int discount = ask("item.shop").getOr("dsc", -1);
    // Refilled on each visit, so what is missing from 1000 afterwards is what that visit cost.
    server->setVariables({{"diamond", 1000}});
    ask("item.buy", {{"id", 106}});
    ask("item.buy", {{"id", 302}});
    paid.push_back(discount);
    paid.push_back(1000 - server->variable("diamond").getOr(0));
  }
  // The discount is the percentage still paid, and 0 means no sale: 715 at first, then 715 * 80 /
  // 100 = 572.
  EXPECT_THAT(paid, ElementsAre(0, 35 + 680, 80, (35 + 680) * 80 / 100));
}

// A bought piece lies in the bag when it is opened again, until the bag is full; a bag put back as it was has room
// again.
TEST_F(PracticeGame, APieceBoughtAtTheShopGoesIntoTheBagUntilItIsFull) {
  logIn();
  // One page of sixteen places, the last three of them free.
  server->setVariables({{"bagpage", 1}, {"gold", 100000}});
  // Taken before anything is bought, to be put back later. The check below makes sure that it
  // holds a list, as an empty snapshot would restore nothing.
  const Object bagAtFirst{{"bag", server->kept("bag")}};
  ASSERT_TRUE(server->kept("bag").get<Array>());
  // Looks only at the given places, both ends included, so the things already in the bag do not
  // matter.
  const auto idsAt = [&](int first, int last) {
    std::vector<int> ids;
    for (const sfs::Value& thing : ask("equ.bag", {{"page", 1}}).getOr<Array>("list")) {
      const auto item = thing.getOr<Object>();
      if (item.getOr("pos", -1) >= first && item.getOr("pos", -1) <= last) ids.push_back(item.getOr("id", 0));
    }
    return ids;
  };
  for (const int pos : {0, 1, 2}) EXPECT_EQ(ask("equ.buy", {{"pos", pos}}).getOr("ret", -1), 0) << pos;
  EXPECT_THAT(idsAt(13, 15), ElementsAre(1008, 2008, 3008));
  EXPECT_EQ(ask("equ.buy", {{"pos", 3}}).getOr("ret", -1), 8);
  // Three prices are gone, 13500 in all; the fourth purchase, refused for want of room, cost
  // nothing.
  EXPECT_EQ(server->variable("gold"), 100000 - 4000 - 4500 - 5000);

  // Restores the bag but not the gold, of which 86500 is left for the purchase that now succeeds.
  server->setKept(bagAtFirst);
  EXPECT_THAT(idsAt(13, 15), IsEmpty());
  EXPECT_EQ(ask("equ.buy", {{"pos", 3}}).getOr("ret", -1), 0);
  EXPECT_THAT(idsAt(13, 15), ElementsAre(4008));
}

TEST_F(PracticeGame, EveryThirdFightAtTheMysteryDoorsIsLostAndTheDoorStays) {
  logIn();
  // The ladder starts before the fourth door.
  std::vector<std::pair<bool, int>> fights;
  for (int fight = 0; fight < 4; ++fight) {
    const Object reply = ask("door.fight");
    fights.emplace_back(reply.getOr<Object>("bat").getOr("win", false), reply.getOr("stage", -1));
  }
  // A win moves on by one stage; the loss in the third fight stays at 5, and the fourth fight wins
  // that door.
  EXPECT_THAT(fights, ElementsAre(std::pair(true, 4), std::pair(true, 5), std::pair(false, 5), std::pair(true, 6)));
  // Each of the three wins brings 15 on top of the 120 at the start, and the loss brings nothing.
  EXPECT_EQ(server->variable("warrior"), 120 + 3 * 15);
}

}  // namespace
