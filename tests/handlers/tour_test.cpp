/*
 * Checks the three tournament command families, tour, teamtour and serteamtour, against one shared
 * TourState. The first two fill the same brackets, matches and bets, so a list brought by one can
 * be changed by a reply of the other. The families differ in what a missing list means, and the
 * tests send empty replies after full ones to tell keeping from clearing. Bets also go the other
 * way, from the request to the server and back.
 */
#include "client/tour/tour.h"

#include "client/tour/team_tour_requests.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Tour : public SignedIn {
 protected:
  const TourState& tour = client().tour;
  // Initialised from tour, so it must stay declared below it: members are initialised in the order
  // of their declaration.
  const UserTourInfo& info = tour.userTourInfo;
};

auto hasRounds(int eight, int quart, int semi, int final) {
  // FieldsAre matches by position, so the arguments must follow the order in which the stages
  // declare their rounds.
  return FieldsAre(SizeIs(eight), SizeIs(quart), SizeIs(semi), SizeIs(final));
}

TEST_F(Tour, EveryBracketReplacesAllFourRounds) {
  receive("tour.getlast");
  EXPECT_THAT(tour.userTourStages, hasRounds(8, 4, 2, 1));
  // The bracket of the last season is stored silently, unlike that of tour.getinfo.
  EXPECT_THAT(firedEvents(), IsEmpty());

  receive("tour.getinfo");
  // The semi-finals and the final of the bracket before must vanish although this reply brings
  // neither.
  EXPECT_THAT(tour.userTourStages, hasRounds(8, 4, 0, 0));
  EXPECT_THAT(std::tie(info.season, info.isstart, info.betstage), FieldsAre(12, true, 4));
  EXPECT_EQ(tour.userTourStages.quart.at(1).win, 0);

  receive("tour.getinfo", R"({"season": 13})");
  // A reply without any bracket clears the rounds too, instead of leaving the eight and four from
  // before.
  EXPECT_THAT(tour.userTourStages, hasRounds(0, 0, 0, 0));
  EXPECT_TRUE(info.issign);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tourinfo", "refresh_tourinfo"));
}

TEST_F(Tour, TeamBracketsBringTheirMembers) {
  for (const char* command : {"teamtour.getinfo", "teamtour.getlast", "serteamtour.getinfo"}) {
    // Cleared before each command, so that names left by one command cannot satisfy the checks for
    // the next.
    model().tour.clearUserTourInfo();
    receive(command);
    EXPECT_THAT(tour.userTourStages.final.at(0).names1, ElementsAre("Corvin", "Rowan", "Sigrid")) << command;
    EXPECT_THAT(tour.userTourStages.final.at(0).icons2, ElementsAre(6, 48, 23)) << command;
  }
}

TEST_F(Tour, ATeamSignsUpAndKeepsAListThatIsNotSent) {
  receive("teamtour.sign", "{}");
  EXPECT_TRUE(info.issign);
  receive("teamtour.getsigninfo");
  receive("teamtour.getsigninfo", R"({"self": ["@fighter"]})");
  // The second reply carries self but no hero, so the three heroes of the first are kept.
  EXPECT_THAT(info.hero, SizeIs(3));
  EXPECT_THAT(info.self, ElementsAre(Field(&BattleHero::sName, "Morgana")));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tour_enter", "refresh_tour_check_atts", "refresh_tour_check_atts"));
}

TEST_F(Tour, ARewardClearsReputationAndCouponsButNotWarriorStones) {
  receive("teamtour.getmymatch");
  receive("teamtour.getreward", R"({"id": 73})");
  receive("tour.getreward", R"({"id": 5})");
  const TourMatch& taken = tour.myTourMatches.at(0);
  // The match is looked up only after both rewards were received, and it shows what they cleared:
  // reputation and coupons are 0, the 15 warrior stones remain.
  EXPECT_THAT(std::tie(taken.repu, taken.coupon, taken.warrior), FieldsAre(0, 0, 15));
  EXPECT_EQ(tour.myTourMatches.at(1).repu, 200);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tourmyrace", "refresh_tourreward:73", "refresh_tourreward:5"));

  receive("serteamtour.getmymatch");
  EXPECT_EQ(tour.serverTourMatches.at(0).repu, 0);
}

TEST_F(Tour, OnlyTheTeamListsSurviveAReplyWithoutOne) {
  receive("tour.getmymatch");
  // Both lists are filled first, since an empty reply to empty lists would prove nothing.
  receive("tour.getmybet");
  firedEvents();
  receive("teamtour.getmymatch", "{}");
  receive("teamtour.getmybet", "{}");
  receive("serteamtour.getmymatch", "{}");
  // Empty team replies leave the three matches and three bets alone and fire no event; the same
  // empty replies of tour below clear both lists and refresh the screens.
  EXPECT_THAT(std::tie(tour.myTourMatches, tour.myTourBets), FieldsAre(SizeIs(3), SizeIs(3)));
  EXPECT_THAT(firedEvents(), IsEmpty());

  receive("tour.getmymatch", "{}");
  receive("tour.getmybet", "{}");
  EXPECT_THAT(std::tie(tour.myTourMatches, tour.myTourBets), FieldsAre(IsEmpty(), IsEmpty()));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tourmyrace", "refresh_tourmybet"));
}

TEST_F(Tour, ABetGoesOutAndItsPrizeMarksEveryRecordOfIt) {
  TeamTourRequests::sendTeamTourBet(4, 1, 3002, 2);
  settle();
  // Ties each argument to its key: 4 is the round, 1 the group, 3002 the uid and 2 the stake.
  EXPECT_EQ(lastRequest("teamtour.bet"), (sfs::Object{{"round", 4}, {"group", 1}, {"uid", 3002}, {"stake", 2}}));
  EXPECT_TRUE(info.isbet);
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "tour_bet_ok"));

  receive("teamtour.getmybet", R"({"list": [{"id": 1}, {"id": 2}, {"id": 1}]})");
  firedEvents();
  receive("tour.getprize", R"({"id": 1})");
  const auto paid = Field(&TourBetRecord::getprize, true);
  // Two records share id 1 and both are marked, although teamtour brought the list and tour paid
  // the prize; the record with id 2 is not.
  EXPECT_THAT(tour.myTourBets, ElementsAre(paid, testing::Not(paid), paid));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_tourmybet_reward:1"));
}

TEST_F(Tour, TheServersTeamsAreRebuiltAndTheLaterOfTwoCounts) {
  receive("tour.server");
  EXPECT_THAT(tour.serverTourStages, hasRounds(8, 4, 2, 1));
  EXPECT_THAT(tour.serverTourTeams, SizeIs(16));
  receive("tour.server", R"({"list": [{"sid": 2, "team": [{"lv": 1}]}, {"sid": 2, "team": [{"lv": 80}]}]})");
  // The 16 teams of the first reply are gone, and of the two entries with sid 2 the later one, of
  // level 80, is kept.
  EXPECT_THAT(tour.serverTourTeams, ElementsAre(testing::Pair(2, ElementsAre(Field(&LUser::level, 80)))));
}

TEST_F(Tour, Refusals) {
  // Puts two matches in place, so that the empty list at the end shows that a refusal cleared
  // them.
  receive("tour.getservermatch");
  EXPECT_THAT(tour.serverTourMatches, SizeIs(2));
  expectRefusals({{"tour.sign", 11, "tour_sign_timeout"},
                  {"tour.sign", 5, "error0"},
                  {"teamtour.sign", 5, "tour_sign_mer"},
                  {"tour.bet", 26, "tour_bet_invalid"},
                  {"teamtour.getprize", 7, "error0"},
                  {"tour.server", 10, "tour_server_no_data", {"refresh_tour_server_error"}},
                  {"tour.server", 3, "error0", {"refresh_tour_server_error"}},
                  {"tour.getservermatch", 11, "", {"refresh_tourmyrace"}},
                  {"serteamtour.getinfo", 5, "tour_server_wrong_status"},
                  {"serteamtour.getmymatch", 10, "tour_server_no_data"}});
  EXPECT_THAT(tour.serverTourMatches, IsEmpty());
}

}  // namespace
