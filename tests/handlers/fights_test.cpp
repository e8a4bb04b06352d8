/*
 * Checks how fights from many features are read into the one shared battleInfo, and what else
 * their replies change, such as counters, sweep results, stored records and tournament entries.
 * One table runs the same reply through each fight command to show where their rules differ. The
 * other tests deal with single features and with refusals, where the notice, the events and an
 * offer to buy energy depend on the command and the code.
 */
#include "client/arena/arena.h"
#include "client/atlas/atlas.h"
#include "client/battle/battle.h"
#include "client/battle/battle_parsers.h"
#include "client/player/player.h"
#include "client/slave/slave.h"
#include "client/tour/tour.h"
#include "client/training/training.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Fights : public SignedIn {
 protected:
  BattleInfo& battle = model().battle.battleInfo;
};

TEST_F(Fights, EachCommandReadsItsFightByItsOwnRules) {
  // What one command should make of the common reply: its fight flag, the name the second side's
  // hero ends up with, whether gold and items are taken, and the exact events in order.
  struct Case {
    std::string_view command;
    bool flag;
    std::string enemyName;
    bool hasRewards;
    std::vector<std::string> events = {"replay_battle"};
  };
  // Both word files translate the same key, foe, differently. The name found afterwards thus tells
  // which file a command looked in, and a plain foe that it looked in neither.
  folder.write("word/en.lproj/monsterName.plist", plistText("<key>foe</key><string>of the stage</string>"));
  folder.write("word/en.lproj/towermonsterName.plist", plistText("<key>foe</key><string>of the tower</string>"));
  // Two rows fire no replay_battle although their battle is read: sr.fight fires nothing at all
  // and tower.autofight has an event of its own.
  const std::vector<Case> cases{
      {"atlas.fight", true, "of the stage", true},
      {"atlas.actfight", true, "of the stage", true},
      {"room.fight", true, "of the stage", true},
      {"sr.fight", true, "of the stage", true, {}},
      {"tower.fight", true, "of the tower", true},
      {"tower.autofight", false, "of the tower", false, {"auto_towerfight"}},
      {"arena.challenge", true, "foe", true},
      {"arena.revenge", true, "foe", true},
      {"risk.rob", true, "foe", true},
      {"tra.fight", true, "foe", true},
      {"sla.catch", false, "foe", false, {"replay_battle", "refresh_helper:10"}},
      {"sla.rescue", false, "foe", true},
      {"sla.resist", false, "foe", false},
      {"chaltour.fight", false, "foe", false},
      {"bud.fight", false, "foe", false},
      {"team.buddyfight", false, "foe", false},
      {"arch.fight", true, "foe", true},
      {"coast.train", true, "foe", true, {"replay_battle", "defcoast_train"}},
      {"door.fight", false, "foe", false, {"door_fight", "replay_battle"}},
      {"bat.getvedio", false, "foe", false, {"replay_battle", "replay_battle_check"}},
  };
  for (const Case& fight : cases) {
    SCOPED_TRACE(fight.command);
    // The battle starts with the opposite flag and one gold, so a command that leaves either
    // untouched is caught. Where no rewards are due the gold must become 0, not stay 1.
    battle = {.fightFlag = !fight.flag, .iGold = 1};
    receive(
        fight.command,
        R"({"gold": 70, "item": ["@sword"], "bat": {"video": "-1;", "hlist1": [{"name": "foe"}], "hlist2": [{"name": "foe"}]}})");
    EXPECT_EQ(battle.sVideo, "-1;");
    EXPECT_EQ(battle.fightFlag, fight.flag);
    // The first side is never translated and stays foe for each command; the word files apply to
    // the second side alone.
    EXPECT_THAT(battle.vHeroList1, ElementsAre(Field(&BattleHero::sName, "foe")));
    EXPECT_THAT(battle.vHeroList2, ElementsAre(Field(&BattleHero::sName, fight.enemyName)));
    EXPECT_EQ(battle.iGold, fight.hasRewards ? 70 : 0);
    EXPECT_EQ(battle.vItemList.size(), fight.hasRewards ? 1 : 0);
    EXPECT_EQ(firedEvents(), fight.events);

    // The battle before must not be shown again in place of one that did not come.
    receive(fight.command, "{}");
    EXPECT_THAT(firedEvents(), testing::Not(testing::Contains("replay_battle")));
    // The old record stays in memory, so the absence of the replay event is what keeps it from
    // being played again.
    EXPECT_EQ(battle.sVideo, "-1;");
  }
}

TEST_F(Fights, AFightBringsItsFeaturesCounters) {
  receive("arena.challenge", R"({"bat": "@wonDuel", "info": {"rank": 12}})");
  EXPECT_EQ(client().arena.rank, 12);
  receive("sla.catch", R"({"bat": "@wonDuel", "info": {"ccount": 7}})");
  receive("sla.rescue", R"({"bat": "@wonDuel", "info": {"rcount": 6}})");
  // The two replies each carry one counter. The 7 from the catch is still there after the rescue
  // brought its 6, so a missing counter leaves the old value.
  EXPECT_THAT(client().slave.slaveInfo, testing::FieldsAre(false, 7, 6));
  receive("tra.fight");
  EXPECT_EQ(client().training.robsLeft, 4);

  receive("atlas.fight");
  EXPECT_EQ(battle.iMerGold, 120);
  // This battle is received right after one with 120, so the 0 shows that the value is reset and
  // not carried over from fight to fight.
  receive("atlas.fight", R"({"bat": "@wonMonsterFight"})");
  EXPECT_EQ(battle.iMerGold, 0);
}

TEST_F(Fights, TheNewerFeaturesJoinBothHalvesOfARecordAndMeanZeroByAnAbsentSkill) {
  // The record comes in two fields, video and videobyte. The door joins them to "abcd", while
  // bud.fight takes the byte field alone, "cd". The one skill sent, sk1, lands at index 1 and the
  // other five places show each command's mark for an absent skill: 0 or -1.
  constexpr std::string_view reply = R"({"bat": {"video": "ab", "videobyte:bytes": "cd", "hlist1": [{"sk1": 4}]}})";
  receive("door.fight", reply);
  EXPECT_EQ(battle.sVideo, "abcd");
  EXPECT_THAT(battle.vHeroList1.at(0).vSkillList, ElementsAre(0, 4, 0, 0, 0, 0));
  receive("bud.fight", reply);
  EXPECT_EQ(battle.sVideo, "cd");
  EXPECT_THAT(battle.vHeroList1.at(0).vSkillList, ElementsAre(-1, 4, -1, -1, -1, -1));
}

TEST_F(Fights, WithoutEnergyAStageOffersSomeWhileThePurchasesLast) {
  using Events = std::vector<std::string>;
  for (const auto& [command, events] : {std::pair{"atlas.fight", Events{"replay_battle_fail"}},
                                        {"atlas.actfight", Events{"replay_battle_fail", "act_atlas_fight_refused:5"}},
                                        {"atlas.repfight", Events{"fail"}}}) {
    // With 99 purchases made none is left to offer, so the refusal is a plain notice.
    model().player.systemInfo.energyBought = 99;
    expectRefusals({{command, 5, "no_energy", events}});

    // With none bought yet the same code leads to an offer, and confirming it sends sys.buyhp. The
    // events fired by the refusal are the same in both cases.
    model().player.systemInfo.energyBought = 0;
    // The server's list of requests is emptied for each command, otherwise the purchases of
    // earlier rounds would add up and the size would not be 1.
    server.forgetReceived();
    receive(command, R"({"ret": 5})");
    EXPECT_EQ(firedEvents(), events);
    confirm();
    settle();
    EXPECT_EQ(server.received("sys.buyhp").size(), 1) << command;
  }
}

TEST_F(Fights, ASweepNumbersItsResults) {
  receive("atlas.repfight", R"({"gold": 1200, "exp": 750, "item": [2003, 10001]})");
  // The number in front is the place in the list, 1 and then 2, and is not part of the reply.
  receive("atlas.repfight", R"({"gold": 5, "exp": 6, "item": []})");
  EXPECT_THAT(client().atlas.atlasWipeResults, ElementsAre(testing::FieldsAre(1, 1200, 750, ElementsAre(2003, 10001)),
                                                           testing::FieldsAre(2, 5, 6, IsEmpty())));
  // Called to throw away the events of the two sweeps above, so that the next check sees those of
  // the empty reply alone.
  firedEvents();
  receive("atlas.repfight", "{}");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_atlaswipe", "wipe_continue"));
}

TEST_F(Fights, AStoredFightNeedsNoCodeAndAMissingOneForgetsTheTournament) {
  model().tour.typeTourStatus = 2;
  // This reply has no "ret" and still counts as success. The tournament status of 2 must survive
  // it.
  server.push("bat.getvedio", sfs::Object{{"bat", sfs::Object{{"video", "-1;"}}}});
  settle();
  EXPECT_TRUE(client().battle.isReplayRecord);
  EXPECT_EQ(client().tour.typeTourStatus, 2);

  // The success above had set the flag, so it is cleared by hand to show that a refusal does not
  // set it again.
  model().battle.isReplayRecord = false;
  expectRefusals({{"bat.getvedio", 1, "battle_getvideo_fail"}});
  EXPECT_FALSE(client().battle.isReplayRecord);
  EXPECT_EQ(client().tour.typeTourStatus, 0);
}

TEST_F(Fights, ListsOfPastFightsReplaceEachOther) {
  const auto& records = client().battle.battleRecords;
  receive("bat.getrecord");
  EXPECT_THAT(records, ElementsAre(Field(&BattleRecord::isWin, true), Field(&BattleRecord::isWin, false)));
  receive("test.scuffle");
  // Two records were held before; the single one left shows that the second list replaces the
  // first, though it comes from another command. Both fire the same event.
  EXPECT_THAT(records, ElementsAre(testing::FieldsAre(3003, "Dagny", false, "duel-2", 3, 0)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_battle_record", "refresh_battle_record"));
}

TEST_F(Fights, ATournamentEntryKeepsTheSignedFighterApartFromTodaysSkills) {
  receive("tour.getsigninfo");
  const UserTourInfo& entry = client().tour.userTourInfo;
  EXPECT_EQ(entry.signedHero.sName, "Aldric");
  // The entry holds two fighters whose last skills differ, -1 when signed and 38 today. Reading
  // both into one hero would lose that difference.
  EXPECT_EQ(entry.signedHero.vSkillList.back(), -1);
  EXPECT_EQ(entry.currentHero.vSkillList.back(), 38);
  EXPECT_THAT(entry.currentHero.vCoatEvoSkillList, ElementsAre(3));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tour_check_atts"));
}

TEST_F(Fights, Refusals) {
  // The events vary by code as well as by command: actfight fires the battle failure with code 8
  // but not with 12, though its own refusal event, which carries the code, comes both times. An
  // empty notice means a silent refusal.
  expectRefusals({{"atlas.fight", 8, "use_fullbag", {"replay_battle_fail"}},
                  {"atlas.fight", 12, "error0", {"replay_battle_fail"}},
                  {"atlas.actfight", 8, "use_fullbag", {"replay_battle_fail", "act_atlas_fight_refused:8"}},
                  {"atlas.actfight", 12, "activity_not_open", {"act_atlas_fight_refused:12"}},
                  {"atlas.repfight", 8, "use_fullbag"},
                  {"atlas.repfight", 3, "error0"},
                  {"tra.fight", 9, "train_fight_protect"},
                  {"tra.fight", 12, "train_fight_noexist"},
                  {"sla.catch", 5, "slave_catch_wrongstatus"},
                  {"sla.catch", 8, "slave_catch_full"},
                  {"sla.catch", 26, "slave_catch_invalid"},
                  {"sla.rescue", 11, "save_no_times"},
                  {"sla.rescue", 12, "slave_rescue_noexist"},
                  {"sla.resist", 26, "slave_resisted"},
                  {"bat.gettour", 3, ""}});
}

}  // namespace
