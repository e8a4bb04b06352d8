/*
 * Runs the older arena scene against prepared server answers: who can be fought, what battles,
 * refreshes and waiting cost, when a lost fight can be avenged, and which pictures are loaded
 * where. The fixture starts at the home screen as the servant player, and each opening replaces
 * the arena's state with defaults plus the changes a test names. Prices show up in the warnings
 * and confirmations, so a test taps, reads the prompt and clears it before the next step. Time is
 * moved by hand on the wall clock, followed by a frame that lets the labels catch up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/config/arena.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/arena/arena_layer.h"
#include "screens/competition/arena/arena_new_scene.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/game/main_thread_reads.h"
#include "ui/figure/figures.h"
#include "ui/list/scroll_list.h"

namespace {

/// The veteran on a server with the older arena.
class OlderArena : public ByHand {
 protected:
  OlderArena() : ByHand(sandbox::Player::Servant) {
    open(SceneId::Home);
    settle();
  }
  /// The arena, whose state the server sends with these of its values changed: {{"bat", "0"}}.
  void openArena(const std::map<std::string, std::string>& changes, std::string_view records = "[]") {
    // The defaults leave three battles, no cool-down and two enemies, so a test states just what
    // it is about. Values are JSON text and lists are written as such.
    std::map<std::string, std::string> info{{"bat", "3"},
                                            {"add", "0"},
                                            {"ref", "0"},
                                            {"cd", "0"},
                                            {"rank", "9"},
                                            {"list", R"([{"id": 3004, "name": "Eirik", "lv": 77, "icon": 8},
                                                         {"id": 3005, "name": "Fenna", "lv": 76, "icon": 14}])"}};
    for (const auto& [key, value] : changes) info[key] = value;
    std::string json;
    for (const auto& [key, value] : info) json += fmt::format(R"({}"{}": {})", json.empty() ? "{" : ", ", key, value);
    server.answerNext("arena.getinfo", fmt::format(R"({{"info": {}}}, "list": {}, "params": {{"refresh": 5, "clear": 2,
        "add": 2}}}})",
                                                   json, records));
    open(SceneId::Arena);
    settle();
  }
  static UILayer* recordRow(int index) {
    auto* list = dynamic_cast<ScrollList*>(nodeNamed("layer_battle_info")->children().front());
    // Entry 0 of the list is not a record, so record 0 is found at entry 1.
    return list ? dynamic_cast<UILayer*>(list->getSubNodeByIndex(index + 1)) : nullptr;
  }
};

TEST_F(OlderArena, BothArenasIdsOpenTheArenaThatTheServerSwitchedOn) {
  EXPECT_FALSE(client().systemBuff.arena);
  // The two ids are names for one place: the switch in systemBuff and not the id asked for decides
  // which arena opens.
  for (SceneId id : {SceneId::Arena, SceneId::ArenaNew}) {
    open(id);
    EXPECT_TRUE(waitFor<ArenaLayer>()) << static_cast<int>(id);
  }
  model().systemBuff.arena = true;
  for (SceneId id : {SceneId::Arena, SceneId::ArenaNew}) {
    open(id);
    EXPECT_TRUE(waitFor<ArenaNewScene>()) << static_cast<int>(id);
  }
}

TEST_F(OlderArena, ABattleIsFoughtBoughtOrRefusedByWhatIsLeft) {
  // The limit on bought battles is set here, so the third case, with 3 already bought, stands
  // exactly at it.
  g_arena_iBuyTimes = 3;
  struct Case {
    int vip;
    std::map<std::string, std::string> info;
    std::string warning;
  };
  for (const Case& each :
       {Case{0, {{"bat", "0"}, {"add", "0"}}, word("warningWord.plist", "arena_fight_times_over")},
        Case{2, {{"bat", "0"}, {"add", "1"}}, word("confirmWord.plist", "arena_2", 4)},
        Case{2, {{"bat", "0"}, {"add", "3"}}, word("warningWord.plist", "arena_fight_times_over")}}) {
    setVariables({{"vip", each.vip}});
    openArena(each.info);
    tap("btn_enemy1");
    settle();
    EXPECT_EQ(shownWarning(), each.warning) << each.vip;
    clearPrompts();
  }
  EXPECT_EQ(sent("arena.challenge"), 0u);
  openArena({{"bat", "3"}});
  // The list holds two enemies, so this button has nobody behind it and must send nothing.
  tap("btn_enemy4");
  settle();
  EXPECT_EQ(sent("arena.challenge"), 0u);
  press("btn_enemy1");
  EXPECT_EQ(lastRequest("arena.challenge"), (sfs::Object{{"uid", 3005}}));
}

TEST_F(OlderArena, ACoolDownIsClearedForItsMinutesAndEndsAtNothing) {
  openArena({{"bat", "3"}, {"cd", "130"}});
  // The clock moves with the frames that the opening takes after the answer: a second of them on a busy machine.
  const int left = client().arena.cd.left();
  EXPECT_GE(left, 128);
  EXPECT_LE(left, 130);
  EXPECT_EQ(textOf("lab_cdtime"), fmt::format("00:02:{:02}", left - 120));
  tap("btn_enemy0");
  settle();
  // A minute that has begun is charged in full: 128 to 130 seconds are 3 minutes at 2 each, which
  // makes 6.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_2", 6));
  clearPrompts();
  // At most 130 less 71, that is 59 seconds, remain, so a single minute is left to pay for.
  engine::wallClock().advance(71);
  frames(1);
  tap("btn_clear");
  settle();
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "pet_2", 2));
  clearPrompts();
  // This goes past the end of the cool-down. The rest must stop at 0 and the label must go blank,
  // and clearing then has nothing to ask.
  engine::wallClock().advance(100);
  frames(1);
  EXPECT_EQ(client().arena.cd.left(), 0);
  EXPECT_EQ(textOf("lab_cdtime"), "");
  tap("btn_clear");
  settle();
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(OlderArena, ARefreshIsFreeUntilTheFirstIsMade) {
  openArena({{"bat", "3"}, {"ref", "0"}});
  // No refresh has been made, so the request goes out without an agreement; after three the price
  // is three times the basic one.
  press("btn_refresh");
  EXPECT_EQ(sent("arena.refresh"), 1u);
  openArena({{"bat", "3"}, {"ref", "3"}});
  tap("btn_refresh");
  settle();
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "arena_0", 3 * g_arena_iPirceRefreshTimes));
}

TEST_F(OlderArena, AShorterListOfEnemiesLeavesTheOtherButtonsEmpty) {
  openArena({{"bat", "3"}});
  EXPECT_EQ(textOf("enemy_name1"), "Fenna");
  // The new list has one enemy where two were shown. The second button must lose both its name and
  // its figure, the child with tag 10, or it would go on showing Fenna.
  receive("arena.refresh", R"({"info": {"bat": 3, "add": 0, "ref": 1, "cd": 0, "rank": 9,
      "list": [{"id": 3007, "name": "Hilda", "lv": 74, "icon": 33}]}})");
  settle();
  EXPECT_EQ(textOf("enemy_name0"), "Hilda");
  EXPECT_EQ(textOf("enemy_name1"), "");
  EXPECT_EQ(nodeNamed("btn_enemy1")->childByTag(10), nullptr);
  EXPECT_NE(nodeNamed("btn_enemy0")->childByTag(10), nullptr);
}

TEST_F(OlderArena, OnlyALostFightThatTheOtherSideStartedIsAvengedAndThatForNothing) {
  // The records differ in who won, who started the fight and whether a revenge has been fought,
  // told by rwinner, rfname and rtime. Their uids count from 1 and the rows from 0, so row 1 is
  // uid 2.
  openArena({{"bat", "3"}}, R"([
      {"uid": 1, "name": "Won", "win": true, "act": true, "fname": "a", "time": 10},
      {"uid": 2, "name": "Attacked", "win": false, "act": false, "fname": "b", "time": 20},
      {"uid": 3, "name": "Started", "win": false, "act": true, "fname": "c", "time": 30},
      {"uid": 4, "name": "Avenged", "win": false, "act": false, "fname": "d", "time": 40, "rwinner": 77,
       "rfname": "e", "rtime": 50}])");
  const auto revenge = [](int index) { return recordRow(index)->find("btn_revenge"); };
  EXPECT_FALSE(revenge(0)->visible());
  EXPECT_TRUE(revenge(1)->visible());
  EXPECT_FALSE(revenge(2)->visible());
  EXPECT_TRUE(revenge(3)->visible());
  EXPECT_TRUE(recordRow(3)->find("btn_check_rev"));
  EXPECT_FALSE(recordRow(1)->find("btn_check_rev"));

  // An avenged fight keeps its button in sight, but pressing it sends nothing; it has a second
  // button for the replay of the revenge.
  press(revenge(3));
  EXPECT_EQ(sent("arena.revenge"), 0u);
  press(revenge(1));
  // The fight is named by the opponent and its time together. No prompt comes before the request,
  // since this revenge costs nothing.
  EXPECT_EQ(lastRequest("arena.revenge"), (sfs::Object{{"uid", 2}, {"time", 20}}));
  EXPECT_EQ(shownWarning(), "");
}

// The arena's loader reads its rows, its purse and the hero; another set put in use while it is open is dressed once a
// decoder thread has read its pictures, which nothing read ahead.
TEST_F(OlderArena, NeitherItsOpeningNorASetPutInUseReadsAPictureOnTheMainThread) {
  // The counter has to exist before the arena opens, or reads made during the opening would be
  // missed.
  const MainThreadReads reads;
  openArena({}, R"([{"uid": 1, "name": "Won", "win": true, "act": true, "fname": "a", "time": 10},
                    {"uid": 4, "name": "Avenged", "win": false, "act": false, "fname": "d", "time": 40, "rwinner": 77,
                     "rfname": "e", "rtime": 50}])");
  EXPECT_EQ(reads.count(), 0u) << reads.names();
  // The figure on show is kept to compare with, as both the old and the new one carry the same
  // tag.
  const Node* before = nodeNamed("role_area")->childByTag(FigurePlace::usualTag);
  setVariables({{"equidx", 1}});
  receive("equ.change");
  const auto figure = [] { return nodeNamed("role_area")->childByTag(FigurePlace::usualTag); };
  // The new figure arrives only after its pictures are read, and there may be none at all for a
  // while, so the wait asks for one that exists and differs from the old.
  ASSERT_TRUE(waitUntil([&] { return figure() && figure() != before; }));
  EXPECT_TRUE(showsWhole(*figure()));
  EXPECT_EQ(reads.count(), 0u) << reads.names();
}

}  // namespace
