/*
 * Checks the client's league state against replies on membership, posts, applications, rankings,
 * the daily extras, refining and the war. Some tests push a reply directly with receive; others
 * send a real request through LeagueRequests and call settle, so that the answer is in before
 * anything is checked. Tests that depend on who is in the league start from formSmallLeague, and
 * posts condenses the member list into a short string. Events pile up until firedEvents is read,
 * so it is also called just to discard those of the preparation.
 */
#include "client/league/league.h"

#include "client/league/league_requests.h"
#include "core/config/league.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Leagues : public SignedIn {
 protected:
  /// The player leads; the vice leader and the member both hold the right to set the line-up.
  void formSmallLeague() {
    // Una comes without a pos and so counts as a plain member, the value 0. The resulting line-up
    // reads "LV*M*" in the notation of posts.
    receive("lea.getinfo", R"({"info": {"pos": 2}, "list": [
        {"uid": "$me.dbid", "pos": 2},
        {"uid": 2, "pos": 1, "embattle": true},
        {"uid": 3, "name": "Una", "icon": 23, "embattle": true}]})");
    // Discards the events of the set-up, so that the caller's next check sees those of its own
    // command.
    firedEvents();
  }

  /// "L", "V" or "M" for each member's post, with a star for the right to set the line-up.
  std::string posts() const {
    std::string letters;
    for (const LeagueMember& member : state.leagueMembers) {
      // The post is used as an index into the literal: 0 is M, 1 is V and 2 is L. The string must
      // follow the order of the LeaguePost values if those change.
      letters += "MVL"[static_cast<int>(member.pos)];
      if (member.embattle) letters += '*';
    }
    return letters;
  }

  const LeagueState& state = client().league;
};

TEST_F(Leagues, TheDailyFlagsAreFollowedByTheWholeLeagueEvenWhenRefused) {
  // This one reply is enough to have the league's name, members and positions filled in as well,
  // which the checks below rely on.
  receive("lea.getextinfo");
  EXPECT_TRUE(state.leagueInfo.drum);
  EXPECT_EQ(state.league.name, "Iron Oath");
  EXPECT_THAT(state.leagueMembers.at(2), FieldsAre(3005, 3, 76, 5100, 80, "Fenna", LeaguePost::Member, 14, true));
  EXPECT_THAT(g_league_vPosition, SizeIs(4));
  // A refusal with code 24 shows no message of its own, yet the member and league events still
  // follow.
  expectRefusals({{"lea.getextinfo", 24, "", {"refresh_leaguemember", "refresh_leagueinfo", "add_enter_helper:8"}}});
}

TEST_F(Leagues, PostsAndTheLineUpRightChangeHands) {
  struct Change {
    std::string_view command;
    int uid;
    std::string_view posts;
  };
  // Every row starts again from "LV*M*". The line-up right has one holder once it is given: for
  // uid 2 the member loses the star, "LV*M". An unknown uid 9 still takes it from the others and
  // matches nobody, so the result is "LVM". Dismissing uid 9, by contrast, changes nothing.
  for (const Change& change : std::vector<Change>{{"lea.promote", 3, "LVV*"},
                                                  {"lea.demote", 2, "LM*M*"},
                                                  {"lea.resign", 3, "MVL*"},
                                                  {"lea.fireout", 2, "LM*"},
                                                  {"lea.fireout", 9, "LV*M*"},
                                                  {"lea.giveembattle", 2, "LV*M"},
                                                  {"lea.giveembattle", 9, "LVM"},
                                                  {"lea.cancelembattle", 2, "LVM*"}}) {
    SCOPED_TRACE(change.command);
    // The league is formed anew for each row, because the command before it has altered posts,
    // rights or the number of members.
    formSmallLeague();
    receive(change.command, R"({"uid": )" + std::to_string(change.uid) + "}");
    EXPECT_EQ(posts(), change.posts);
    // The stored head count has to follow the list, in particular when lea.fireout shortens it to
    // two.
    EXPECT_THAT(state.leagueMembers, SizeIs(state.league.cur));
    EXPECT_THAT(firedEvents(), testing::Contains("refresh_leaguemember"));
  }
}

TEST_F(Leagues, ResigningNamesTheNewLeaderOrTheLevelThatIsLacking) {
  formSmallLeague();
  // The refusal with code 13 fills the required level, 24, into the warning and moves no posts, so
  // the real resignation below starts from the same league.
  receive("lea.resign", R"({"ret": 13})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_resign_level", 24));
  // The reply holds just a uid; the new leader's name is looked up in the member list, where 3 is
  // Una.
  receive("lea.resign", R"({"uid": 3})");
  EXPECT_EQ(state.league.mname, "Una");
  EXPECT_EQ(state.leagueInfo.pos, LeaguePost::Member);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leagueinfo", "refresh_leaguemember"));
}

TEST_F(Leagues, AnAnsweredApplicantLeavesTheListAndOnlyANewMemberRedrawsTheMembers) {
  receive("lea.getapp");
  firedEvents();
  // Turning down 3014 leaves 3016 waiting and redraws the applications alone.
  LeagueRequests::sendLeagueDealApp(3014, false);
  settle();
  EXPECT_THAT(state.leagueApplications, ElementsAre(FieldsAre(3016, "Runa", 55, 58, "")));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leagueapply"));

  // Accepting 3016 also changes the membership, so the members are refreshed first and the
  // applications after them.
  LeagueRequests::sendLeagueDealApp(3016, true);
  settle();
  EXPECT_THAT(state.leagueApplications, IsEmpty());
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leaguemember", "refresh_leagueapply"));
}

TEST_F(Leagues, EditedTextsAreStoredAndConfirmed) {
  receive("lea.editnotice", R"({"cnt": "Muster at dawn"})");
  receive("lea.editintro", R"({"cnt": "All welcome"})");
  EXPECT_THAT(std::tie(state.league.notice, state.league.intro), FieldsAre("Muster at dawn", "All welcome"));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "save_edit"));
  // Two edits were stored, but a single refresh_leagueinfo is expected.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leagueinfo"));
}

TEST_F(Leagues, RankingPagesAccumulateByRankAndARefusalEmptiesOnlyTheWeeklyList) {
  // The page from rank 17 is asked for twice on purpose. Ranks 1 to 16 plus the four of the last
  // page make 20, so the repeated page must not be added a second time.
  for (const int firstRank : {1, 17, 17}) LeagueRequests::sendLeagueGetRank(firstRank);
  settle();
  EXPECT_THAT(state.leagueRankPage, SizeIs(4));
  EXPECT_THAT(state.leagueRankCache, SizeIs(20));
  // Opened again, the ranking starts from its first page, and what was received before holds no place in it.
  for (const int firstRank : {1, 17}) LeagueRequests::sendLeagueGetRank(firstRank);
  settle();
  EXPECT_THAT(state.leagueRankCache, SizeIs(20));
  // The last entry has rank 20, which shows that the second round is in order and not merely of
  // the right length.
  EXPECT_EQ(state.leagueRankCache.back().rank, 20);

  receive("lea.search");
  receive("lea.getweekrank");
  EXPECT_THAT(state.leagueWeekRank.at(0), FieldsAre(2, "Dawn Riders", "Corvin", 8, 24, 0, 0, "", 5200));
  // All three lists are refused after being filled. The weekly ranking is emptied, while the three
  // search results remain.
  expectRefusals({{"lea.getweekrank", 3, ""}, {"lea.getrank", 3, ""}, {"lea.search", 10, "league_search_notdata"}});
  EXPECT_THAT(state.leagueWeekRank, IsEmpty());
  EXPECT_THAT(state.leagueSearchResult, SizeIs(3));
}

TEST_F(Leagues, WithdrawingTakesBackOneApplication) {
  receive("lea.getmyapp");
  receive("lea.apply", R"({"leagueid": 5})");
  receive("lea.apply", R"({"leagueid": 3})");
  // League 3 is still listed after it has been withdrawn, because a withdrawal removes one
  // matching entry and not every duplicate.
  receive("lea.cancelapply", R"({"leagueid": 3})");
  EXPECT_THAT(state.myLeagueApplications, ElementsAre(5, 3));
  EXPECT_EQ(firedEvents(), std::vector<std::string>(4, "refresh_leagueReque"));
}

TEST_F(Leagues, TheSpringTheDrumAndTheEggsSpendTheDaysTurn) {
  receive("lea.drinkspring");
  receive("lea.drum");
  receive("lea.lottery");
  EXPECT_THAT(state.leagueSpringInfo, FieldsAre(3012, "Maren", 11, 5));
  EXPECT_THAT(state.leagueEggItems.at(1), FieldsAre(2500, 5, 5));
  // Drawing the eggs uses up the day's lottery, so its flag has to be off afterwards.
  EXPECT_FALSE(state.leagueInfo.lottery);

  firedEvents();
  // An empty reply means that there is no spring: the uid filled in above goes back to 0.
  receive("lea.getspringinfo", "{}");
  EXPECT_EQ(state.leagueSpringInfo.uid, 0);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leaguespring", "refresh_helper:19"));
}

TEST_F(Leagues, RefiningSeatsTakeTheirNamesFromTheMembers) {
  formSmallLeague();
  // Seats carry ids, and names and icons come from the member list, hence the league formed first.
  // Seat 3 finds Una with icon 23, id 0 is shown as "NPC", and id 9, which is no member, becomes
  // "NULL" with icon 0. A status that is left out counts as 0.
  receive("lea.joinrefine", R"({"finish": true, "list": [{"userid": 3, "status": 1}, {"userid": 0}, {"userid": 9}]})");
  EXPECT_THAT(state.leagueRefineMembers,
              ElementsAre(FieldsAre(3, 23, "Una", 1), FieldsAre(0, 0, "NPC", 0), FieldsAre(9, 0, "NULL", 0)));
  receive("lea.getrefinelist", "{}");
  EXPECT_THAT(state.leagueRefineMembers, IsEmpty());
  // The reply with finish set adds ":1" to its event; the one without it fires the plain event.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_leaguerefine:1", "refresh_leaguerefine"));
}

TEST_F(Leagues, TheWarKeepsItsBracketAndLineUpUnlessTheyAreSent) {
  receive("lea.getlasttour");
  // This reply says nothing of the bracket, so the final received from lea.getlasttour must still
  // be there after it and after signing up.
  receive("lea.gettourinfo", R"({"season": 10, "cansign": true})");
  receive("lea.signtour");
  EXPECT_THAT(state.leagueTourStages.final, ElementsAre(Field(&TourBattle::win, 2)));
  EXPECT_THAT(state.leagueTourInfo, FieldsAre(10, true, true, false));

  receive("lea.getembattle");
  // Only the holder and the time are sent here; the eight places of the line-up stay from the
  // reply before.
  receive("lea.getembattle", R"({"emuid": 7, "emtime": 100})");
  EXPECT_THAT(state.leagueEmbattle, FieldsAre(7, 100, SizeIs(8)));

  receive("lea.signtour", R"({"ret": 26})");
  // Having signed up already is reported with the text of a button, taken from another word list
  // than the usual warnings.
  EXPECT_EQ(shownWarning(), word("btnWord.plist", "btn_tour_apply - 2"));
}

TEST_F(Leagues, Refusals) {
  // The same code reads differently from command to command: 5 is "league_not_master" for
  // lea.embattle but "league_spring_null" for lea.drinkspring. The pair of command and code has to
  // be matched, not the code alone.
  expectRefusals({{"lea.getinfo", 24, ""},
                  {"lea.create", 15, "role_name_exist"},
                  {"lea.create", 12, "league_intro_len"},
                  {"lea.apply", 8, "league_full"},
                  {"lea.dealapp", 8, "league_apply_full"},
                  {"lea.dealapp", 25, "league_not_master"},
                  {"lea.dismiss", 24, "league_not_member"},
                  {"lea.exit", 24, "error0"},
                  {"lea.clearinv", 4, "league_not_member2"},
                  {"lea.editnotice", 12, "league_notice_len"},
                  {"lea.promote", 11, "league_not_member"},
                  {"lea.fireout", 11, "league_not_master"},
                  {"lea.embattle", 5, "league_not_master"},
                  {"lea.summonspring", 5, "league_spring_summon"},
                  {"lea.drinkspring", 5, "league_spring_null"},
                  {"lea.joinrefine", 26, "refine_joined"},
                  {"lea.getlasttour", 10, "tour_no_data"}});
}

}  // namespace
