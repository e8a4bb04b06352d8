/*
 * Checks the replies of two separate arenas: arena.* commands fill client().arena, while arena1.*
 * commands fill client().arenaNew. Duels of the second arena also write the shared battleInfo,
 * which later message, shame and revenge replies go on changing. Many replies are partial, so the
 * tests send one field at a time and check that the rest is kept, cleared or recomputed.
 */
#include "client/arena/arena.h"

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/battle/battle.h"
#include "client/player/system_buff.h"
#include "core/config/arena.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

using OldArena = SignedIn;

TEST_F(OldArena, OpeningStoresOpponentsRecordsAndPrices) {
  const ArenaInfo& arena = client().arena;
  receive("arena.getinfo");
  ASSERT_THAT(arena.opponents, SizeIs(5));
  EXPECT_THAT(arena.opponents[0], FieldsAre(3004, "Eirik", 77, 8));
  EXPECT_THAT(arena.records, ElementsAre(Field(&ArenaRecord::act, true), Field(&ArenaRecord::rwinner, 0),
                                         Field(&ArenaRecord::rfname, "duel-1")));
  // The price goes into a global of the configuration, not into ArenaInfo, so it outlasts the
  // arena object.
  EXPECT_EQ(g_arena_iPriceBuyTimes, 10);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_arenainfo", "add_enter_helper:1", "refresh_status"));

  // The reply sends an empty opponent list and no records. The sent list empties the opponents,
  // while the three records stay.
  receive("arena.addbat", R"({"info": {"bat": 9, "add": 1, "cd": 60, "list": []}})");
  wait(20);
  EXPECT_EQ(arena.bat, 9);
  // A cooldown of 60 after wait(20) leaves 40, give or take 1 for the time the calls themselves
  // take.
  EXPECT_NEAR(arena.cd.left(), 40, 1);
  EXPECT_THAT(arena.opponents, IsEmpty());
  EXPECT_THAT(arena.records, SizeIs(3));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_arenainfo"));

  // Unlike arena.addbat, arena.getinfo replaces the records too: with none beside the info, the
  // three held ones go.
  receive("arena.getinfo", R"({"info": "@arenaInfo"})");
  EXPECT_THAT(arena.records, IsEmpty());
}

class HonourArena : public SignedIn {
 protected:
  // The events of arena1.init are left unread because the first test checks them. Tests that
  // compare events later call firedEvents() first to drop these.
  HonourArena() { receive("arena1.init"); }

  // References to the live objects, so a check after receive() sees the new values without
  // fetching them again.
  const ArenaNewInfo& arena = client().arenaNew;
  const BattleInfo& battle = client().battle.battleInfo;
};

TEST_F(HonourArena, OpponentsAndCardsStayUnlessTheyAreSent) {
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_new_arenainfo", "add_enter_helper:1"));
  receive("arena1.init", R"({"cnt": 2})");
  // Neither this reply nor the one before names opponents or cards, so the five opponents, 2
  // refresh cards and 1 challenge card must all be left over from arena1.init.
  receive("arena1.refresh", R"({"refdia": 15})");
  ASSERT_THAT(arena.opponents, SizeIs(5));
  EXPECT_THAT(arena.opponents[0],
              FieldsAre(3004, 1, 8, "Eirik", 77, 2620, 14, 1, 260, 341, 5, 2700, "Come and try me"));
  EXPECT_EQ(arena.challengeCount, 2);
  EXPECT_EQ(arena.refreshDiamond, 15);
  EXPECT_EQ(arena.refreshCards, 2);
  EXPECT_EQ(arena.challengeCards, 1);

  ArenaRequests::sendArenaNewOpponent(3);
  settle();
  EXPECT_THAT(arena.opponents, testing::Each(Field(&ArenaUserBase::type, 3)));
}

TEST_F(HonourArena, TheBonusDoublesOnlyReputationThatIsNotSent) {
  receive("arena1.gethon", R"({"winhon": 30})");
  EXPECT_THAT(std::tie(arena.winHonour, arena.winRepu, arena.loseRepu), FieldsAre(30, 20, 5));
  // With the bonus on, the loser's reputation of 5, which is not sent, doubles to 10. The winner's
  // 7 is sent and taken as it is, neither doubled to 14 nor replaced by a doubled 20.
  model().systemBuff.repu = true;
  receive("arena1.gethon", R"({"winrepu": 7})");
  EXPECT_THAT(std::tie(arena.winRepu, arena.loseRepu), FieldsAre(7, 10));
}

TEST_F(HonourArena, AChallengeFellsItsOpponentAndOnlyARevengeForbidsShaming) {
  firedEvents();
  // The uid picks the opponent: 3005 is the second in the list, so status 3 lands on opponents[1].
  // The honour of 32 passes on to battleInfo.
  receive("arena1.challenge", R"({"uid": 3005, "status": 3, "recid": 9, "cnt": 5, "hon": 32, "bat": "@wonDuel"})");
  EXPECT_EQ(arena.opponents[1].status, 3);
  EXPECT_THAT(std::tie(arena.lastRecordId, arena.challengeCount), FieldsAre(9, 5));
  EXPECT_THAT(std::tie(battle.sEnemyName, battle.iHonour, battle.iBackSceneId, battle.isWin, battle.isCanRevenge),
              FieldsAre("Fenna", 32, 137, true, true));

  // These replies mark the duel now held in battleInfo and fire no event, so only two
  // replay_battle events are expected at the end.
  receive("arena1.msg");
  receive("arena1.shame", "{}");
  EXPECT_TRUE(battle.isMsgSent && battle.isShamed);

  // A revenge refills the same battleInfo. The message mark returns to false, and as no honour is
  // sent iHonour falls from 32 to 0.
  receive("arena1.revenge", R"({"recid": 10, "revcnt": 2, "bat": "@lostDuel"})");
  EXPECT_THAT(std::tie(battle.sEnemyName, battle.iHonour, battle.isCanRevenge, battle.isMsgSent),
              FieldsAre("Morgana", 0, false, false));
  EXPECT_EQ(arena.revengeCount, 2);
  EXPECT_THAT(firedEvents(), ElementsAre("replay_battle", "replay_battle"));
}

TEST_F(HonourArena, RecordsAreKeptNewestFirstWithTheirMessages) {
  receive("arena1.initbat", R"({"bat": [{"recid": 1}, {"recid": 2}]})");
  // This reply has revenge costs but no records, so the two records, turned round to 2, 1, must
  // stay.
  receive("arena1.initbat", R"({"revenge": [0, 10]})");
  EXPECT_THAT(arena.battleRecords,
              ElementsAre(Field(&ArenaNewBattleRecord::recid, 2), Field(&ArenaNewBattleRecord::recid, 1)));
  EXPECT_THAT(arena.revengeCosts, ElementsAre(0, 10));

  // Messages are kept by record number, and messageRecordId names the one that arrived last, here
  // 2.
  receive("arena1.getmsg", R"({"recid": 2, "msg": "Again?"})");
  EXPECT_EQ(arena.recordMessages.at(arena.messageRecordId), "Again?");
}

TEST_F(HonourArena, ABoughtBuffIsNewOnlyWhenItGrew) {
  receive("arena1.initbuff", R"({"cur": 0, "max": 3, "buffs": [{"type": 10, "cnt": 2}, {"type": 16, "cnt": 1}]})");
  // Type 10 grows from 2 to 3, so it is marked new and no error banner appears; type 16 was not
  // touched and stays unmarked.
  receive("arena1.addbuff", R"({"time": 60, "buff": {"type": 10, "cnt": 3}})");
  EXPECT_THAT(arena.buffs, ElementsAre(FieldsAre(10, 3, true), FieldsAre(16, 1, false)));
  EXPECT_EQ(shownBanner(), "");

  // In neither reply does a count grow: type 16 still has 1, and type 4 arrives with 0. Both bring
  // the error banner, yet type 4 is stored, as the list below shows.
  for (const char* miss : {R"({"buff": {"type": 16, "cnt": 1}})", R"({"buff": {"type": 4, "cnt": 0}})"}) {
    clearPrompts();
    receive("arena1.addbuff", miss);
    EXPECT_EQ(shownBanner(), word("infoWord.plist", "arena_buff_add_error"));
  }
  // A buff without a count is not stored, so no type 5 appears. The new mark that type 10 got from
  // the first purchase is gone by now.
  receive("arena1.addbuff", R"({"time": 90, "buff": {"type": 5}})");
  EXPECT_THAT(arena.buffs, ElementsAre(FieldsAre(10, 3, false), FieldsAre(16, 1, false), FieldsAre(4, 0, false)));
  EXPECT_EQ(arena.buffBought, 3);

  receive("arena1.clearbuff");
  EXPECT_THAT(std::tie(arena.buffs, arena.buffBought), FieldsAre(IsEmpty(), 0));
  EXPECT_EQ(arena.buffTime.left(), 0);
}

TEST_F(HonourArena, AClaimIsAnnouncedOnlyWhenTheBoxWasGiven) {
  firedEvents();
  // With rec 0 the box number is still remembered, but the success banner must not appear.
  receive("arena1.rechonbox", R"({"rec": 0, "boxid": 40002})");
  EXPECT_EQ(arena.lastHonourBoxId, 40002);
  EXPECT_EQ(shownBanner(), "");
  receive("arena1.recrankbox");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "get_ok"));
  // A superset check, because only these two events matter here, not their order or others beside
  // them.
  EXPECT_THAT(firedEvents(), testing::IsSupersetOf({"new_arena_getHonourBox", "new_arena_getRankBox"}));
}

TEST_F(HonourArena, TheListsOfTitlesBoxesAndRanksArrive) {
  firedEvents();
  for (const char* command : {"arena1.gettitle", "arena1.initrankbox", "arena1.inithonbox", "arena1.allrank"}) {
    receive(command);
  }
  // at() throws when the entry does not exist, so a list that came too short fails here instead of
  // being read past its end.
  EXPECT_THAT(arena.titles.at(1), FieldsAre(2, "Private", 300, 4, 20, 2, 6));
  EXPECT_THAT(arena.rankBoxes.at(1), FieldsAre(2, 10, 40004, 40004, 4));
  EXPECT_THAT(arena.honourBoxes.at(0), FieldsAre(500, 40001, 40001, 1, true));
  EXPECT_THAT(arena.ranks.at(0), FieldsAre(1, 6, "Brynja", 78, 9420));
  // The events follow the order of the commands in the loop.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_new_getTitle", "new_arena_rankBox", "new_arena_honourBox",
                                         "event_key_new_arena_ranks"));
}

TEST_F(HonourArena, Refusals) {
  // Rows pair a command and its code with the key of the expected wording. The last row belongs to
  // the older arena.* commands.
  expectRefusals({{"arena1.slogan", 23, "msg_bad_content"},
                  {"arena1.msg", 23, "msg_bad_content"},
                  {"arena1.rechonbox", 8, "use_fullbag"},
                  {"arena1.recrankbox", 8, "use_fullbag"},
                  {"arena1.challenge", 11, "error0"},
                  {"arena.clearcd", 5, "error0"}});
}

}  // namespace
