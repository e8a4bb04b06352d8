/*
 * Covers the pop-up that lists arena fights: the wording of outcomes and ages, the buttons of each
 * row, and what revenges, messages and replays ask of the server. The fixture queues an answer
 * built from JSON text, opens the pop-up and then finds rows through the list. Battles are caught
 * at the route, which notes the scene to return to and the argument instead of playing them. Rows
 * follow the client's model, whose order need not be the server's, so tests look records up before
 * they press a row.
 */
#include <gmock/gmock.h>

#include <map>

#include "client/client.h"
#include "client/mail/mail.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/scene.h"
#include "screens/competition/arena/arena_new_battle_record_layer.h"
#include "screens/competition/arena/arena_new_scene.h"
#include "screens/social/mail/write_mail_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

class ArenaBattleRecords : public ByHand {
 protected:
  /// The records, as the server lists them, with the prices of the revenges.
  void openRecords(std::string_view records, std::string_view prices = "[10, 20, 40]") {
    // Doubled braces are literal ones in a format string; only the single pairs take the prices
    // and the records.
    server.answerNext("arena1.initbat", fmt::format(R"({{"revenge": {}, "bat": [{}]}})", prices, records));
    open(LayerId::ArenaNewBattleRecord);
    settle();
  }
  /// A record of the server's list with these of its members changed: {{"win", "true"}}.
  static std::string record(int recid, const std::map<std::string, std::string>& changes = {}) {
    // The values are raw JSON, so a text must bring its own quotes while numbers and booleans go
    // bare. The replay's name is made from the id, duel-5 for record 5, which lets a request be
    // traced back to its row.
    std::map<std::string, std::string> members{{"type", "2"},
                                               {"name", R"("Eirik")"},
                                               {"win", "false"},
                                               {"hon", "12"},
                                               {"time", "600"},
                                               {"msg", "false"},
                                               {"revenge", "false"},
                                               {"revenged", "false"},
                                               {"revcnt", "0"},
                                               {"ft", "77"},
                                               {"fn", fmt::format(R"("duel-{}")", recid)}};
    for (const auto& [key, value] : changes) members[key] = value;
    std::string json = fmt::format(R"({{"recid": {})", recid);
    for (const auto& [key, value] : members) json += fmt::format(R"(, "{}": {})", key, value);
    return json + "}";
  }
  /// The row of the record at that place of the model's list, under the list's spacer.
  static UILayer* row(int index) {
    // The list is taken to be the first child of layer_bg. Its entry 0 is the spacer, so record 0
    // is entry 1; the result is null when the entry is not a layer.
    auto* list = dynamic_cast<ScrollList*>(nodeNamed("layer_bg")->children().front());
    return list ? dynamic_cast<UILayer*>(list->getSubNodeByIndex(index + 1)) : nullptr;
  }
  /// Records the scene that each battle would lead back to, in place of playing it.
  void watchBattles() {
    routeTable().replace(SceneId::Battle, [this](SceneId origin, const RouteArgument& argument) {
      returns.push_back(origin);
      arguments.push_back(argument);
      return make<Scene>();
    });
  }
  // Both lists grow over a whole test and are not emptied between openings, so an expectation
  // names the battles so far and not just the latest.
  std::vector<SceneId> returns;
  std::vector<RouteArgument> arguments;
};

TEST_F(ArenaBattleRecords, TheOutcomeNamesTheOtherSideAndTheHonourInOnePass) {
  struct Case {
    bool win;
    int type, hon;
    std::string_view key;
  };
  // With types 1 and 3 the honour does not change which sentence is used, while types 2 and 4 have
  // a separate one for a win without honour. A type that is not known, here 7, reads like type 2.
  // The @ in the name must come through unchanged and must not be taken for a place to fill in.
  for (const Case& each :
       {Case{true, 1, 0, "new_1"}, Case{true, 3, 5, "new_rev_win1"}, Case{true, 2, 0, "new_0"},
        Case{true, 2, 5, "new_10"}, Case{true, 4, 0, "new_rev_win0"}, Case{true, 4, 5, "new_rev_win2"},
        Case{false, 1, 5, "new_2"}, Case{false, 3, 5, "new_rev_lost1"}, Case{false, 2, 0, "new_20"},
        Case{false, 4, 0, "new_rev_lost0"}, Case{false, 4, 5, "new_rev_lost2"}, Case{false, 7, 5, "new_20"}}) {
    const ArenaNewBattleRecord fight{.type = each.type, .name = "A@B", .win = each.win, .hon = each.hon};
    EXPECT_EQ(ArenaNewBattleRecordLayer::resultText(fight), word("arenaWord.plist", each.key, "A@B", each.hon))
        << each.key;
  }
  // One sentence is written out in full, since the cases above compare two texts that are both
  // built from the same word list.
  EXPECT_EQ(ArenaNewBattleRecordLayer::resultText({.type = 1, .name = "A@B", .win = true, .hon = 9}),
            "You challenged A@B and won 9 honour.");
}

TEST_F(ArenaBattleRecords, AFightsAgeIsItsLargestUnit) {
  constexpr int day = 86400;
  // The count is rounded down within the unit: 125 seconds are 2 minutes and 90000 seconds are 1
  // day. Below a minute it is raised to 1, so even 0 seconds do not read as no time at all. 360
  // days are enough for the largest unit.
  for (const auto& [seconds, key, count] : std::vector<std::tuple<int, std::string_view, int>>{
           {90000, "new_rev_time3", 1},
           {59, "new_rev_time5", 1},
           {0, "new_rev_time5", 1},
           {125, "new_rev_time5", 2},
           {3 * 3600 + 5, "new_rev_time4", 3},
           {45 * day, "new_rev_time2", 1},
           {360 * day, "new_rev_time1", 1},
       }) {
    EXPECT_EQ(ArenaNewBattleRecordLayer::ageText(seconds), word("arenaWord.plist", key, count)) << seconds;
  }
}

TEST_F(ArenaBattleRecords, RowsFollowTheModelsOrderAndShowOnlyTheirOwnButtons) {
  openRecords(record(1, {{"revenge", "true"}}) + ", " + record(2, {{"msg", "true"}, {"name", R"("Fenna")"}}));
  ASSERT_EQ(client().arenaNew.battleRecords.size(), 2u);
  // The expectations are read from whichever record the model puts first, so the test holds for
  // either order.
  const ArenaNewBattleRecord& first = client().arenaNew.battleRecords.front();
  ASSERT_TRUE(row(0) && row(1));
  EXPECT_EQ(row(0)->node<Label>("lab_result")->text(), ArenaNewBattleRecordLayer::resultText(first));
  EXPECT_EQ(row(0)->node("btn_msg")->visible(), first.msg);
  EXPECT_EQ(row(0)->node("btn_revenge")->visible(), first.revenge);
  // Just one of the two records has a message, so the second row must show the opposite of the
  // first.
  EXPECT_NE(row(1)->node("btn_msg")->visible(), first.msg);
  EXPECT_EQ(row(2), nullptr);
  // The records came after the list opened; its loader had read the rows and their marks, all but the portraits'
  // sheets, which are read where they are drawn, off the main thread.
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::ArenaNewBattleRecord, {row(0), row(1)});
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::Each(testing::HasSubstr("/coatImages/")));
}

TEST_F(ArenaBattleRecords, ARevengeIsFreeAtFirstThenPricedAndEndsWithThePrices) {
  // The four records cover a free revenge, a priced one, one past the end of the three prices and
  // one already taken.
  const std::string records = record(1, {{"revenge", "true"}, {"revcnt", "0"}}) + ", " +
                              record(2, {{"revenge", "true"}, {"revcnt", "2"}}) + ", " +
                              record(3, {{"revenge", "true"}, {"revcnt", "3"}}) + ", " +
                              record(4, {{"revenge", "true"}, {"revenged", "true"}});
  openRecords(records);
  // Finds the row by the record's id, as its place in the list depends on the model's order. It
  // gives null for an id that is not there.
  const auto rowOf = [](int recid) {
    const auto& records = client().arenaNew.battleRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records.at(i).recid == recid) return row(static_cast<int>(i));
    }
    return static_cast<UILayer*>(nullptr);
  };
  watchBattles();
  // With no revenge made yet the request goes out from the press itself, although the list of
  // prices starts with 10.
  press(rowOf(1)->node("btn_revenge"));
  EXPECT_EQ(lastRequest("arena1.revenge"), (sfs::Object{{"recid", 1}}));
  EXPECT_THAT(returns, ElementsAre(SceneId::ArenaNew));

  // The pop-up is opened again after the battle from the same text, so the counts are back to the
  // ones written above.
  openRecords(records);
  tap(rowOf(2)->node("btn_revenge"));
  // Two revenges are made, so this is the third and costs the price at index 2 of 10, 20 and 40.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "arena_3", 40, 3));
  agree();
  EXPECT_EQ(lastRequest("arena1.revenge"), (sfs::Object{{"recid", 2}}));

  openRecords(records);
  for (int recid : {3, 4}) {
    tap(rowOf(recid)->node("btn_revenge"));
    settle();
    EXPECT_EQ(shownWarning(), "") << recid;
  }
  // The total covers the whole test: one request for record 1 and one for record 2, so the refused
  // rows added none.
  EXPECT_EQ(sent("arena1.revenge"), 2u);
}

TEST_F(ArenaBattleRecords, AMessageIsFetchedOnceAndAnsweredByMail) {
  openRecords(record(8, {{"msg", "true"}, {"name", R"("Hilda")"}}));
  press(row(0)->node("btn_msg"));
  EXPECT_EQ(lastRequest("arena1.getmsg"), (sfs::Object{{"recid", 8}}));
  auto* writer = waitFor<WriteMailLayer>();
  ASSERT_TRUE(writer);
  tap("WriteMailLayer/btn_close");
  settle();

  // The second tap must open the letter from the message already held; another request would raise
  // the count above 1.
  tap(row(0)->node("btn_msg"));
  settle();
  EXPECT_EQ(sent("arena1.getmsg"), 1u);
  EXPECT_TRUE(shown<WriteMailLayer>());
}

// The arena's chat strip hands on the records that its own lines name; a replay asked for here is the pop-up's alone.
TEST_F(ArenaBattleRecords, AReplayGoesBackToTheArenaByOneRoad) {
  open(SceneId::ArenaNew);
  settle();
  watchBattles();
  openRecords(record(5) + ", " + record(6, {{"type", "3"}}));
  // The type tells the two records apart: record 6 is a revenge of type 3, record 5 keeps the
  // default type 2. With two rows the other one is at 1 minus this index.
  const int revengeAt = client().arenaNew.battleRecords.front().type == 3 ? 0 : 1;
  press(row(1 - revengeAt)->node("btn_check"));
  // The name and the time come from the record's fn and ft. The request has its own numbering of
  // types: the record's 2 is sent as 1, and its 3 as 14 further down.
  EXPECT_EQ(lastRequest("bat.getvedio"), (sfs::Object{{"fname", "duel-5"}, {"time", 77}, {"type", 1}}));
  EXPECT_THAT(returns, ElementsAre(SceneId::ArenaNew));
  // An argument that carried FightFromChat would mean that the chat strip had taken the answer
  // too.
  EXPECT_FALSE(arguments.back().get<FightFromChat>());

  open(SceneId::ArenaNew);
  settle();
  openRecords(record(5) + ", " + record(6, {{"type", "3"}}));
  press(row(revengeAt)->node("btn_check"));
  EXPECT_EQ(lastRequest("bat.getvedio"), (sfs::Object{{"fname", "duel-6"}, {"time", 77}, {"type", 14}}));
  // Two replays give two battles; a second listener answering for the same replay would add a
  // third.
  EXPECT_THAT(returns, ElementsAre(SceneId::ArenaNew, SceneId::ArenaNew));
}

}  // namespace
