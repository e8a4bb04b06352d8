/*
 * Sends coast replies through the test server and checks what the client makes of them: the state
 * in model().coast, the events fired and the prompts shown. A command received without text gets
 * its sample answer, while a reply given as text stands alone, so a field left out of it is truly
 * absent. Reading the fired events also empties their list, which is why a test can check one step
 * at a time. Several tests rely on earlier replies staying in the same client, so the order of
 * their receives matters.
 */
#include "client/coast/coast.h"

#include "client/battle/battle.h"
#include "client/coast/coast_requests.h"
#include "client/league/league.h"
#include "tests/support/game/game.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Coast : public SignedIn {
 protected:
  CoastState& coast = model().coast;
};

TEST_F(Coast, EveryCommandFiresItsEventWithoutNeedingACode) {
  // The reply carries no "ret", which must count as success. The empty hero is there because a
  // userinfo reply without a defender fires no event.
  const sfs::Object noCode{{"hero", sfs::Object()}};
  for (const std::string action : {"getinfo", "leainfo",     "userteam",     "userinfo",   "join",         "update",
                                   "move",    "monsterteam", "monsterinfo",  "seemonster", "leamechalist", "mechainfo",
                                   "control", "release",     "inittrain",    "train",      "repairinfo",   "repair",
                                   "reveal",  "upgradeinfo", "upgradeskill", "mechalist",  "buymecha"}) {
    server.push("coast." + action, noCode);
    settle();
    EXPECT_THAT(firedEvents(), ElementsAre("defcoast_" + action));
  }
  // These names do not follow the "defcoast_" plus command pattern: the first two have event names
  // of their own, and the unknown command fires nothing. Three pushes therefore give two events.
  for (const char* command : {"coast.batrecord", "coast.recreward", "coast.unheard"}) server.push(command, noCode);
  settle();
  EXPECT_THAT(firedEvents(), ElementsAre("defcoast_bat_report", "defcoast_getreward"));
  EXPECT_EQ(shownWarning(), "");
}

// An absent field has no single meaning here. The summary keeps the five teams it had, while the
// fight report is emptied and the league's name becomes blank, so a change to how absence is read
// has to be made field by field.
TEST_F(Coast, AbsentTeamsStayButAbsentFightsAndNamesGo) {
  for (const char* command : {"coast.getinfo", "coast.batrecord", "coast.leainfo"}) receive(command);
  // The time left is counted in seconds, so 29 hours are 104400.
  EXPECT_EQ(coast.summary.time.left(), 29 * 3600);
  EXPECT_THAT(coast.report.bat.at(4), FieldsAre(5, false, "coast-5", _));
  EXPECT_THAT(coast.leaInfo, FieldsAre("Iron Oath", 5, 3, 18600, 42000, 7, 7, 4, 6, 5));

  // The samples above filled everything first; without them the empty replies would have nothing
  // to keep or to clear.
  for (const char* command : {"coast.getinfo", "coast.batrecord", "coast.leainfo"}) receive(command, "{}");
  EXPECT_EQ(coast.summary.teams.size(), 5);
  EXPECT_THAT(coast.report.bat, IsEmpty());
  EXPECT_EQ(coast.leaInfo.name, "");
}

TEST_F(Coast, TeamsFillTheirOwnListsAndMonstersHaveNoPets) {
  receive("coast.userteam");
  receive("coast.join", R"({"teams": ["@coastFenna"]})");
  receive("coast.seemonster");
  EXPECT_THAT(coast.userTeam.at(2), FieldsAre(2, 25, "Breakwater", 1, 20201, 1001));
  EXPECT_THAT(coast.joinTeam, ElementsAre(FieldsAre(1, 10, "Fenna", 3005, 20006, -1)));
  EXPECT_THAT(coast.monsterTeam.at(0), FieldsAre(1, 10, "Reef Ogre", 801, 20101, -1));
  // Only the uid is sent, so the rest shows the defaults: 1 and 10 for the first two fields, an
  // empty name, 0, and -1 for no pet. The list held other teams before and now holds this one
  // alone.
  receive("coast.userteam", R"({"teams": [{"uid": 5}]})");
  EXPECT_THAT(coast.userTeam, ElementsAre(FieldsAre(1, 10, "", 5, 0, -1)));

  // A monster is shown through the same shownHero as a player's fighter, so its pet fields have to
  // read as none: id 0 and type -1.
  receive("coast.monsterinfo", R"({"monster": "@fighter"})");
  EXPECT_EQ(client().battle.shownHero.iPetId, 0);
  EXPECT_EQ(client().battle.shownHero.iPetType, -1);
}

TEST_F(Coast, AStaleTeamIsAskedForAgainOnlyWhileTheMapIsOpen) {
  // With the map closed the same codes give either no notice or the general one. The second table
  // below repeats them with the map open, where each has its own text.
  expectRefusals({{"coast.join", 8, ""}, {"coast.update", 10, "error0"}, {"coast.userinfo", 0, ""}});

  coastMap::opened();
  coast.defcoast_gobal_curteam = 4;
  // No event follows a missing defender: it would show the fighter looked at before.
  expectRefusals({{"coast.join", 8, "defcoast_unable_join"},
                  {"coast.update", 10, "defcoast_not_exit_userinfo"},
                  {"coast.userinfo", 0, "defcoast_not_exit_userinfo"}});
  // The refusal itself changes no team. Confirming its notice sends the new request, and the team
  // asked for is the current one set above, 4, not one taken from the reply.
  receive("coast.join", R"({"ret": 8})");
  confirm();
  EXPECT_EQ(lastRequest("coast.userteam"), (sfs::Object{{"team", 4}}));
}

TEST_F(Coast, ATakenMechaIsToldOfEvenWithTheMapClosed) {
  // The map was not opened in this test, so the notice cannot depend on it. Confirming asks for
  // the league's mechas, and settle lets that answer arrive before the list is read.
  receive("coast.control", R"({"ret": 26})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "defcoast_opt_mecha_had_opt"));
  confirm();
  settle();
  EXPECT_THAT(coast.leaMechas.at(1), FieldsAre("Maren", 3012, "Stormwall", 2, 20202, 9, 200, 1100, 100));
}

TEST_F(Coast, ATrainingMergesIntoTheMechaOnShow) {
  const DefCoastMechaInfo& mecha = coast.mechaInfo;
  receive("coast.mechainfo");
  EXPECT_THAT(mecha.skills, ElementsAre(2, 11, 16, -1, -1, -1));
  // A reply without a mecha updates the count and leaves the mecha on show, with its equipment, as
  // it was.
  receive("coast.mechainfo", R"({"count": 2})");
  EXPECT_EQ(mecha.count, 2);
  EXPECT_THAT(mecha.equs.at(0), FieldsAre(101, "Piston Arm", 5, 120, 300, 1, 250));

  // The merge goes by field: lv becomes 13 while hp, which is not sent, stays 26000. The skills
  // are the exception, being replaced as a whole: sk0 gives 5 and the other five become 0, not the
  // -1 that mechainfo uses for an empty place. The info part goes to the league's state.
  receive("coast.train", R"({"exp": 0, "mecha": {"lv": 13, "sk0": 5}, "info": {"train": true}})");
  EXPECT_EQ(mecha.lv, 13);
  EXPECT_EQ(mecha.hp, 26000);
  EXPECT_THAT(mecha.skills, ElementsAre(5, 0, 0, 0, 0, 0));
  EXPECT_EQ(coast.defcoast_gobal_exp, 0);
  // An empty reply must not undo the league's train flag, which the training before it set.
  receive("coast.reveal", "{}");
  EXPECT_TRUE(client().league.leagueInfo.train);
}

TEST_F(Coast, RevealsUpgradesAndRepairsChangeTheMechaOnShowAlone) {
  const DefCoastMechaInfo& mecha = coast.mechaInfo;
  receive("coast.mechainfo", R"({"count": 2, "mecha": {"mid": 7, "pskill": [{"id": 101, "lv": 5, "exp": 120}]}})");
  // The gain is worked out against the mecha on show: 180 now less the 120 held before gives 60.
  // The old value must therefore be read before the new one is stored.
  receive("coast.reveal", R"({"sid": 101, "exp": 180})");
  EXPECT_EQ(coast.factory.reveal.gained, 60);
  EXPECT_EQ(mecha.equs.at(0).exp, 180);
  // Part 104 is not among the mecha's parts, so there is no earlier value to compare with and no
  // gain is given. The two reveals together take the count from 2 to 4.
  receive("coast.reveal", R"({"sid": 104, "exp": 60})");
  EXPECT_FALSE(coast.factory.reveal.gained);
  EXPECT_EQ(mecha.count, 4);

  // Both replies name mecha 8 while 7 is on show. Its level 9 and durability 1 must not leak into
  // the one displayed, even though the part has the same id, 101.
  receive("coast.upgradeskill", R"({"mecha": {"mid": 8, "hp": 1, "pskill": {"id": 101, "lv": 9}}})");
  receive("coast.repair", R"({"mecha": {"mid": 8, "durable": 1}})");
  EXPECT_EQ(mecha.equs.at(0).lv, 5);
  // Now the mid matches, so the part goes to level 6. The repair comes second and also brings hp,
  // so 26250 replaces the upgrade's 26800.
  receive("coast.upgradeskill", R"({"mecha": {"mid": 7, "hp": 26800, "pskill": {"id": 101, "lv": 6, "exp": 0}}})");
  receive("coast.repair", R"({"mecha": {"mid": 7, "durable": 75, "hp": 26250}})");
  EXPECT_THAT(mecha.equs.at(0), FieldsAre(101, testing::_, 6, 0, testing::_, testing::_, testing::_));
  EXPECT_EQ(mecha.durable, 75);
  EXPECT_EQ(mecha.hp, 26250);
}

TEST_F(Coast, ATrainingFightIsReplayedBeforeTheTrainingIsTold) {
  receive("coast.train", R"({"@": "coastTrained"})");  // the fight alone: a price would refresh the role first
  EXPECT_THAT(firedEvents(), ElementsAre("replay_battle", "defcoast_train"));
  EXPECT_EQ(coast.defcoast_gobal_exp, 120);
}

// The fight's result lists what the player gained, the reputation; the experience is the mecha's, which the factory
// tells of.
TEST_F(Coast, ATrainingsResultListsThePlayersGainsAndNotTheMechas) {
  // The named sample is extended with two gains of the player. Its own experience, 120, must reach
  // the coast's counter and leave the battle result at 0.
  receive("coast.train", R"({"@": "coastTrained", "repu": 150, "hon": 60})");
  const BattleInfo& battle = client().battle.battleInfo;
  EXPECT_EQ(battle.iRepu, 150);
  EXPECT_EQ(battle.iExp, 0);
  EXPECT_EQ(coast.defcoast_gobal_exp, 120);
}

TEST_F(Coast, TheFactoryKeepsTheLastAnswerOfEachCommand) {
  const DefCoastFactory& factory = coast.factory;
  // The four requests are sent before any answer is read; settle then delivers them all. Each
  // answer has its own place in the factory, so none overwrites another.
  CoastRequests::sendDefCoastMechaList();
  CoastRequests::sendDefCoastInitTrain();
  CoastRequests::sendDefCoastUpgradeSkill(1, 102);
  CoastRequests::sendDefCoastRepair(1);
  settle();
  EXPECT_THAT(coast.shopMechas.at(1).skills, ElementsAre(2, 11, 16, 33, -1, -1));
  EXPECT_THAT(factory.trainChoices,
              ElementsAre(FieldsAre(20000, 50, 20), FieldsAre(20, 150, 60), FieldsAre(100, 600, 300)));
  EXPECT_EQ(factory.upgradedMecha.hp, 26800);
  EXPECT_THAT(factory.upgradedMecha.equs, ElementsAre(FieldsAre(102, "", 5, 0, 300, 0, 4000)));
  EXPECT_EQ(shownBanner(), "Durability +1%");

  clearPrompts();
  // A repair without a mecha names none, so that no screen takes the last one's values for it.
  receive("coast.repair", R"({"userval": 7})");
  // The first value is the userval just sent and the two after it fall back to 0. The last four
  // are still those of the repair before, as the reply does not name them.
  EXPECT_THAT(factory.repair, FieldsAre(7, 0, 0, 75, 2120, 2830, 26250));
  // The upgraded mecha, unlike the repair, is cleared completely by a reply that lacks it,
  // equipment included. Neither of the two bare replies may show a banner, which is why the
  // prompts were cleared first.
  receive("coast.upgradeskill", "{}");
  EXPECT_EQ(factory.upgradedMecha.mid, 0);
  EXPECT_TRUE(factory.upgradedMecha.equs.empty());
  EXPECT_EQ(shownBanner(), "");
}

TEST_F(Coast, Refusals) {
  // The notice for code 27 quotes this number, so it has to be set before the refusals arrive.
  coast.summary.devote = 42;
  for (const char* command : {"coast.seemonster", "coast.train", "coast.repair", "coast.reveal"}) {
    clearPrompts();
    receive(command, R"({"ret": 27})");
    EXPECT_EQ(shownWarning(), "Your contribution of 42 is not enough.") << command;
  }
  // This one is told by a banner, where the other refusals of a training above use a warning.
  receive("coast.train", R"({"ret": 26})");
  EXPECT_EQ(shownBanner(), word("warningWord.plist", "defcoast_had_train_today"));

  // A code means something only together with its command: 8 has a different text for control,
  // repair and reveal, and 11 is general for getinfo but a running fight for join and
  // leamechalist. Code 5 holds even for a command the client does not know.
  expectRefusals({{"coast.getinfo", 5, "league_not_member2"},
                  {"coast.unheard", 5, "league_not_member2"},
                  {"coast.getinfo", 11, "error0"},
                  {"coast.join", 11, "defcoast_fighting"},
                  {"coast.leamechalist", 11, "defcoast_fighting"},
                  {"coast.seemonster", 26, "defcoast_had_see_mon"},
                  {"coast.control", 8, "defcoast_opt_onemecha_only"},
                  {"coast.release", 25, "league_need_manager"},
                  {"coast.release", 26, "defcoast_release_selfmecha_only"},
                  {"coast.repair", 8, "defcoast_dur_limit"},
                  {"coast.repair", 13, "defcoast_repairneed_not_eng"},
                  {"coast.reveal", 8, "defcoast_mechaunit_exp_limit"},
                  {"coast.upgradeinfo", 12, "reinforce_full"},
                  {"coast.upgradeskill", 13, "defcoast_leahon_notenough"},
                  {"coast.upgradeskill", 27, "defcoast_exp_notenough"},
                  {"coast.buymecha", 26, "defcoast_mecha_hadbuy"}});
}

}  // namespace
