/*
 * Checks the manor state as the player explores, takes, defends, inspires and leaves manors, and
 * as the lists of holdings and guards arrive. A manor is first found through manor.explore, and
 * the next reply decides whether the player ends up holding it or with none. The tests compare the
 * status, the manor's id, the banner and the exact order of events. Most replies are pushed with
 * receive, while looking at a guard and buying energy go through real requests and need settle.
 */
#include "client/manor/manor.h"

#include "client/battle/battle.h"
#include "client/manor/manor_requests.h"
#include "core/constants/events/social.h"
#include "core/event_bus.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Exploring finds manor 3, held by monsters.
constexpr const char* foundMonsters = R"({"manorid": 3, "type": 1, "cid": 20052})";

class Manors : public SignedIn {
 protected:
  const ManorState& state = client().manor;
  // Bound through state, so it has to be declared after it: members are initialised in the order
  // of declaration.
  const ManorInfo& manor = state.manorInfo;
};

TEST_F(Manors, OpeningKeepsHoldingsThatAreNotSentButNotNotices) {
  receive("manor.getinfo");
  EXPECT_THAT(manor.notices.at(0), FieldsAre("Iron Oath", "Fenna", 3, "Night Watch", "Kestrel", 2, 5, true, true));
  EXPECT_THAT(firedEvents(), ElementsAre("manor_getinfo", "manor_league", "manor_notice"));

  // The seven holdings and their total of 3 survive a reply that leaves them out, but the notices
  // are emptied.
  receive("manor.getinfo", R"({"num": 1})");
  EXPECT_THAT(manor.leagueManors, SizeIs(7));
  EXPECT_EQ(manor.leagueManorTotal, 3);
  EXPECT_THAT(manor.notices, IsEmpty());
}

TEST_F(Manors, ARepeatedTypeCountsOnceAndAnUnknownOneNotAtAll) {
  // Type 3 comes twice and the later number replaces the first, 2 instead of 4. Type 9 is ignored
  // with its 50, so the total is 2 + 1 = 3. Type 3 is found at index 2, one below its number.
  receive("manor.getinfo", R"({"leamanor": [{"type": 3, "num": 4}, {"type": 9, "num": 50}, {"type": 3, "num": 2},
                                            {"type": 7, "num": 1}]})");
  EXPECT_THAT(manor.leagueManors.at(2), FieldsAre(3, 2));
  EXPECT_EQ(manor.leagueManorTotal, 3);
}

TEST_F(Manors, EachMoveAtAFoundManorEndsInItsOwnState) {
  struct Move {
    std::string_view command;
    std::string_view reply;
    ManorStatus status;
    std::vector<std::string> events;
    // Set for the moves where the manor has gone to someone else, which is told by a banner.
    bool changedHands = false;
  };
  using enum ManorStatus;
  const std::string left = "manor_explore_succeed";
  // A missing num is what tells that the manor changed hands, as in {"manorid": 3} for
  // manor.occupy. With num present and manorid 0 the player leaves with nothing too, but without
  // the banner. Inspiring with num also ends in None, yet fires manor_inspire instead of the event
  // for leaving.
  for (const Move& move :
       std::vector<Move>{{"manor.occupy", R"({"num": 4, "manorid": 3})", Holding, {"manor_league", "manor_getinfo"}},
                         {"manor.occupy", R"({"num": 4, "manorid": 0})", None, {"manor_league", left}},
                         {"manor.occupy", R"({"manorid": 3})", None, {"manor_league", left}, true},
                         {"manor.defend", R"({"num": 4})", Holding, {"manor_getinfo"}},
                         {"manor.defend", "{}", None, {left}, true},
                         {"manor.inspire", R"({"num": 4})", None, {"manor_inspire"}},
                         {"manor.inspire", "{}", None, {left}, true},
                         {"manor.exit", R"({"num": 4})", None, {left}},
                         {"manor.giveup", "{}", None, {left}}}) {
    SCOPED_TRACE(testing::Message() << move.command << move.reply);
    // A banner left by the previous row would otherwise be taken for this one's, and several rows
    // expect none.
    clearPrompts();
    receive("manor.explore", foundMonsters);
    // Each move is only meaningful from a manor that has been found, so the row stops here if
    // exploring failed.
    ASSERT_EQ(manor.status, ManorStatus::Found);
    firedEvents();

    receive(move.command, move.reply);
    EXPECT_EQ(manor.status, move.status);
    // The id 3 is kept while the manor is held and goes back to 0 in all other outcomes.
    EXPECT_EQ(manor.manorid, move.status == Holding ? 3 : 0);
    EXPECT_EQ(firedEvents(), move.events);
    EXPECT_EQ(shownBanner(), move.changedHands ? word("infoWord.plist", "manor_info_change") : "");
  }
}

TEST_F(Manors, AFightIsReplayedAndItsNoticeComesFirst) {
  receive("manor.getinfo");
  firedEvents();
  // With a fight in the reply, replay_battle comes last and takes the place of the manor_getinfo
  // that taking a manor fires without one.
  receive("manor.occupy", R"({"num": 4, "manorid": 3, "cdtime": 300, "notice": "@manorTaken", "bat": "@wonDuel"})");
  EXPECT_THAT(std::tie(manor.type, manor.cid), FieldsAre(2, 20025));
  // The countdown is already running, so one second of difference is allowed.
  EXPECT_NEAR(manor.cdtime.left(), 300, 1);
  // The new notice joins the three from manor.getinfo and goes to the front.
  ASSERT_THAT(manor.notices, SizeIs(4));
  EXPECT_EQ(manor.notices[0].uname1, "Aldric");
  EXPECT_EQ(client().battle.battleInfo.sName2, "Morgana");
  EXPECT_THAT(firedEvents(), ElementsAre("manor_league", "manor_notice", "replay_battle"));
}

TEST_F(Manors, TheRewardOfInspiringIsAnnouncedWhileThePlayerIsStillThere) {
  engine::Object map;
  std::pair<int, int> seen;
  // The values are read inside the handler, at the moment of the event. Once receive has returned,
  // the manor is left and its id is 0 again, so a check made afterwards could not see the 3.
  subscribe(map, event::manorInspire, [&] { seen = {manor.manorid, manor.value}; });
  receive("manor.explore", foundMonsters);
  receive("manor.inspire");
  EXPECT_THAT(seen, FieldsAre(3, 2000));
}

TEST_F(Manors, OnlyTheLeaguesHoldingsAreSorted) {
  // The same three holdings go to both lists: the league's comes out as 2, 5, 9, the full list
  // keeps the order 5, 2, 9.
  const char* holdings = R"({"list": [{"id": 5}, {"id": 2}, {"id": 9}]})";
  receive("manor.leainfo", holdings);
  receive("manor.manorinfo", holdings);
  receive("manor.getreward", R"({"num": 8})");
  EXPECT_THAT(state.leagueOccupied, inOrder(&ManorOccupyInfo::id, 2, 5, 9));
  EXPECT_THAT(state.allOccupied, inOrder(&ManorOccupyInfo::id, 5, 2, 9));
  EXPECT_THAT(std::tie(state.leagueManorNum, state.leagueManorRec), FieldsAre(8, true));
  EXPECT_THAT(firedEvents(), ElementsAre("manor_league_list", "manor_all", "manor_league_getreward"));
}

TEST_F(Manors, AGuardCanBeLookedAt) {
  receive("manor.userlist");
  EXPECT_THAT(state.manorUserList.users.at(1), FieldsAre(3011, 52));
  ManorRequests::sendManorUserInfo(3010, 1);
  settle();
  // Settling comes first, so that the request has reached the server and its answer has set the
  // hero shown.
  EXPECT_EQ(lastRequest("manor.userinfo"), (sfs::Object{{"uid", 3010}, {"idx", 1}}));
  EXPECT_EQ(client().battle.shownHero.sName, "Kestrel");
  receive("manor.monsterinfo");
  EXPECT_EQ(client().battle.shownHero.sName, "Ogre");
  EXPECT_THAT(firedEvents(), ElementsAre("manor_league_userlist", "show_roleinfo_2", "show_roleinfo_2"));
}

TEST_F(Manors, AnAttackWithoutEnergyOffersToBuySome) {
  receive("manor.occupy", R"({"ret": 27})");
  // Code 27 leads to a question rather than a plain warning. Agreeing to it must send exactly one
  // request to buy energy.
  confirm();
  settle();
  EXPECT_THAT(server.received("sys.buyhp"), SizeIs(1));
}

TEST_F(Manors, Refusals) {
  const std::vector<std::string> failed{"manor_explore_fail"};
  // The same three events as on opening the manors: these refusals mean that the client's picture
  // is out of date, so it is loaded again.
  const std::vector<std::string> reloaded{"manor_getinfo", "manor_league", "manor_notice"};
  std::vector<std::string> givenUp{"manor_giveup_fail"};
  // The failure is announced first and the reloaded data follows; expected events are compared in
  // order.
  givenUp.insert(givenUp.end(), reloaded.begin(), reloaded.end());
  expectRefusals({{"manor.explore", 1, "explore_not_open", failed},
                  {"manor.explore", 5, "league_not_member2", failed},
                  {"manor.explore", 11, "explore_cd", failed},
                  {"manor.explore", 3, "error0", failed},
                  {"manor.clearcd", 5, "league_not_member2"},
                  {"manor.exit", 5, "error0", {"manor_exit_fail"}},
                  {"manor.giveup", 5, "manor_info_change", givenUp},
                  {"manor.userlist", 10, "manor_info_change", reloaded},
                  {"manor.getreward", 26, "manor_getreward_duplicate"},
                  {"manor.userinfo", 12, "manor_userinfo_err"}});
}

}  // namespace
