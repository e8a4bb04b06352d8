/*
 * Drives the tournament scene as a player would, pressing named buttons against the practice
 * server, and checks what is drawn as well as what is sent. The fixtures pick the tournament and
 * open the scene, so a test starts from a settled quarter-final bracket. Tests that need another
 * answer queue it before the press that asks for it. Pictures are compared by the ending of their
 * texture's name, texts by label, and requests by the last or the number sent. The second fixture
 * repeats the tour through the bracket, bets, matches and champion with portraits the client has
 * no pictures for.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "core/config/tour.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "sandbox/host/driver/inspector.h"
#include "screens/competition/tour/tour_bet_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_main_layer.h"
#include "screens/competition/tour/tour_race_layer.h"
#include "screens/competition/tour/tour_rules.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"

namespace {

using sfs::Object;

/// The personal tournament of the practice server, in its quarter-finals: the first round is over, and the veteran,
/// Corvin, Brynja and Dagny (places 0, 4, 8 and 15) play on.
class TourBracket : public ByHand {
 protected:
  // The kind is chosen before the scene opens because the opening already asks for that
  // tournament's data; the first test finds the tour.getinfo request that comes of it.
  TourBracket() {
    chooseTour(personalTour);
    open(SceneId::Tour);
    settle();
  }

  // Gives an empty string for a missing node, one that is not a sprite, or a sprite without a
  // texture, so a wrong name fails the comparison instead of crashing the test.
  static std::string pictureOf(std::string_view name) {
    auto* sprite = dynamic_cast<Sprite*>(nodeNamed(name));
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }
  // Comparing only the ending leaves the folder of the picture out of the check.
  static bool shows(std::string_view name, std::string_view picture) { return pictureOf(name).ends_with(picture); }
  // Takes a node already at hand, for rows that repeat the same child names, where a search by
  // name could not tell one row from another.
  static bool shows(Node* node, std::string_view picture) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite && sprite->texture() && sprite->texture()->name().ends_with(picture);
  }
};

TEST_F(TourBracket, FirstRoundLosersAreGreyAndTheWinnersPathsLit) {
  ASSERT_NE(shown<TourMainLayer>(), nullptr);
  EXPECT_EQ(lastRequest("tour.getinfo"), Object{});
  EXPECT_EQ(textOf("bg_info4"), "Corvin");
  // Neighbouring places meet in the first round: 0 beats 1, 2 beats 3, 7 beats 6. This list
  // therefore holds one place of each pair, and the list below holds the other eight.
  for (int place : {0, 2, 4, 7, 8, 11, 12, 15}) {
    EXPECT_TRUE(shows(fmt::format("bg_info{}", place), "s-name1.png")) << place;
    EXPECT_TRUE(shows(fmt::format("line_16_{}", place), "line-16ok.png")) << place;
  }
  for (int place : {1, 3, 5, 6, 9, 10, 13, 14}) {
    EXPECT_TRUE(shows(fmt::format("bg_info{}", place), "s-name2.png")) << place;
    EXPECT_TRUE(shows(fmt::format("line_16_{}", place), "line-16.png")) << place;
  }
  // Nobody has won a quarter-final yet, and there is no champion.
  EXPECT_TRUE(shows("line_8_0", "line-8.png"));
  // The champion is drawn as a child of this node, so no children means that nobody has been
  // crowned.
  EXPECT_TRUE(nodeNamed("winner_bg")->children().empty());
  // The bracket shows the season that was played last; its entry the one to come.
  EXPECT_EQ(nodeNamed("layer_cur_race")->children().size(), 1u);
}

// A button's name holds its round and its match, both as the bracket counts them: btn_4_0 to
// btn_4_3 are the quarter-finals, btn_8_3 is the last of the eight first-round matches.
TEST_F(TourBracket, OnlyTheRoundOpenForBetsHasBetButtonsAndDecidedMatchesReplay) {
  for (int match = 0; match < 4; ++match) {
    const std::string button = fmt::format("btn_4_{}", match);
    EXPECT_TRUE(nodeNamed(button)->visible()) << button;
    EXPECT_TRUE(shows(button, "s-ya.png")) << button;
  }
  EXPECT_EQ(shown<TourMainLayer>()->openBets().size(), 4u);
  EXPECT_FALSE(shown<TourMainLayer>()->node("btn_2_0")->visible());
  EXPECT_FALSE(shown<TourMainLayer>()->node("btn_1_0")->visible());

  press("btn_8_3");
  // The time is copied from the request under test, so the comparison settles the other fields and
  // leaves the value of the time open.
  EXPECT_EQ(lastRequest("bat.getvedio"),
            (Object{{"fname", "duel-1"}, {"time", lastRequest("bat.getvedio")["time"]}, {"type", 3}}));
}

TEST_F(TourBracket, ABetBacksTheChosenSideOfItsMatchAndClosesTheRoundsBets) {
  press("btn_4_1");
  ASSERT_NE(shown<TourBetLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_name1"), "Kestrel");
  EXPECT_EQ(textOf("lab_stake2"), "20000");
  EXPECT_EQ(textOf("lab_reward2"), "40000");
  // Sides and stakes count from zero: role 1 is the second side, Kestrel, and stake 2 is the
  // third, worth 20000.
  press("layer_role1");
  press("layer_stake2");
  press("btn_confirm");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_bet", 20000, "Kestrel"));
  agree();
  // The request carries the index of the stake and not its 20000 gold; round and group come from
  // the button, so btn_4_1 gives round 4 and group 1.
  EXPECT_EQ(lastRequest("tour.bet"), (Object{{"round", 4}, {"group", 1}, {"uid", 3010}, {"stake", 2}}));
  EXPECT_EQ(shown<TourBetLayer>(), nullptr);
  clearPrompts();
  // Another match of the same round, on which nothing was bet: one bet is enough to stop all four
  // buttons from opening the bet layer, while this one keeps its picture.
  press("btn_4_2");
  EXPECT_EQ(shown<TourBetLayer>(), nullptr);
  EXPECT_TRUE(shows("btn_4_2", "s-ya.png"));
}

TEST_F(TourBracket, AStakeOrStageOutsideTheTablesIsWorthNothing) {
  EXPECT_EQ(getStake(4, 1), 10000);
  EXPECT_EQ(getReward(1, 2), 100000);
  // The first two pairs are wrong in the stage, with an index that would do; the last two keep
  // stage 8 and step just past either end of the indices 0 to 2. Only the first names its type,
  // from which the others take theirs.
  for (const auto& [stage, index] : {std::pair{3, 0}, {0, 0}, {8, 3}, {8, -1}}) {
    EXPECT_EQ(getStake(stage, index), 0) << stage << " " << index;
    EXPECT_EQ(getReward(stage, index), 0) << stage << " " << index;
  }
}

// A button keeps what names its fight, so that a tab whose tournament never came leaves it replaying that fight.
TEST_F(TourBracket, AfterARefusedTabTheButtonsStillReplayTheirOwnFights) {
  // The refusal must be queued before the tab is pressed, since the press sends the request. A
  // team bracket that had arrived would make btn_8_0 send type 24; here it must go on sending 3,
  // the personal kind.
  server.answerNext("teamtour.getinfo", Object{{"ret", 1}});
  press("btn_team");
  EXPECT_EQ(sent("teamtour.getinfo"), 1u);
  clearPrompts();
  press("btn_8_0");
  EXPECT_EQ(lastRequest("bat.getvedio")["type"], 3);
  EXPECT_EQ(lastRequest("bat.getvedio")["fname"], "duel-1");
}

TEST_F(TourBracket, TheTeamTabRedrawsTheSeasonAndShowsTheChampion) {
  press("btn_team");
  EXPECT_EQ(client().tour.tourType, teamTour);
  EXPECT_EQ(nodeNamed("layer_cur_race")->children().size(), 1u);
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 1u);
  EXPECT_TRUE(shows("line_2_0", "line-2ok.png"));
  // The quarter-finals were open for bets in the other tournament; here they are decided, and replay, each button
  // whole again: the bet's picture was wider and lower, and must not stay its frame.
  const Rect whole = dynamic_cast<Sprite*>(nodeNamed("btn_8_0"))->frame().rect;
  // The measure is taken from btn_8_0, which offered a replay in both tournaments and so never
  // wore the bet's picture.
  for (int match = 0; match < 4; ++match) {
    const std::string button = fmt::format("btn_4_{}", match);
    EXPECT_TRUE(shows(button, "s-bf.png")) << button;
    EXPECT_EQ(dynamic_cast<Sprite*>(nodeNamed(button))->frame().rect, whole) << button;
    EXPECT_EQ(nodeNamed(button)->size(), whole.size) << button;
  }
  // Pressing the tab that is already open must not ask again, so the count stays at one.
  press("btn_team");
  EXPECT_EQ(sent("teamtour.getinfo"), 1u);
  press("btn_8_0");
  EXPECT_EQ(lastRequest("bat.getvedio")["type"], 24);
}

TEST_F(TourBracket, TheRulesQuoteEachPlacesRewardAndZeroForAPlaceWithoutOne) {
  // The tables are cut short on purpose. The first place quotes only its 20 coupons, and the 200
  // beside it appears nowhere; the next gives 50 and 500, the third 100 and 0 because the second
  // table has ended, and the places after it zeros.
  g_tour_iCoupon = {20, 50, 100};
  g_tour_iRepu = {200, 500};
  EXPECT_EQ(tourRuleText(personalTour), word("tourWord.plist", "rule", 20, 50, 500, 100, 0, 0, 0, 0, 0));
  EXPECT_EQ(tourRuleText(teamTour), word("tourWord.plist", "rule3", 20, 50, 500, 100, 0, 0, 0, 0, 0));
  press("btn_race_rule");
  EXPECT_THAT(texts(), testing::Contains(tourRuleText(personalTour)));
}

// Bets 43 (won), 42 (lost) and 41 (won, and collected), in that order.
TEST_F(TourBracket, MyBetsOfferOnlyWonPrizesAndACollectionRedrawsItsRow) {
  press("btn_mybet");
  EXPECT_EQ(sent("tour.getmybet"), 1u);
  ASSERT_NE(shown<TourMyBetLayer>(), nullptr);
  const std::vector<TourMyBetItemLayer*> rows = sandbox::allShown<TourMyBetItemLayer>();
  // The row order matters below: row 0 can be collected, row 1 was lost and has no button, and row
  // 2 shows the label of a prize already taken.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->betId(), 43);
  EXPECT_TRUE(rows[0]->node("btn_reward")->visible());
  EXPECT_FALSE(rows[1]->node("btn_reward")->visible());
  EXPECT_EQ(rows[2]->node<Label>("lab_reward")->text(), word("btnWord.plist", "btn_get2"));
  EXPECT_EQ(rows[0]->node<Label>("lab_gold")->text(), "5000");
  EXPECT_EQ(rows[0]->node<Label>("lab_voucher")->text(), "10000");
  EXPECT_EQ(rows[0]->node<Label>("lab_item_info")->text(), "Season 12, top 16 to 8");

  // The row pointers from before the press are read again after it, so the collection has to
  // redraw the row in place; a rebuilt list would leave them dangling.
  press(rows[0]->node("btn_reward"));
  EXPECT_EQ(lastRequest("tour.getprize"), (Object{{"id", 43}}));
  EXPECT_EQ(rows[0]->node<Label>("lab_reward")->text(), word("btnWord.plist", "btn_get2"));
  EXPECT_FALSE(rows[1]->node("btn_reward")->visible());
}

// The bets come with an answer after the list opens; its loader has read their rows, marks and prize by then.
TEST_F(TourBracket, TheLoaderOfMyBetsReadsAheadWhatItsRowsShow) {
  press("btn_mybet");
  ASSERT_NE(shown<TourMyBetLayer>(), nullptr);
  const std::vector<TourMyBetItemLayer*> rows = sandbox::allShown<TourMyBetItemLayer>();
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::TourMyBet, {rows.begin(), rows.end()});
  // Without a least number of pictures, the check for unread ones would also pass on a list that
  // drew nothing.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(5u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// The player is named second by the server in the first match, and its result is still out; the second the player
// won, and the third lost.
TEST_F(TourBracket, MyMatchesPutThePlayerLeftAndMarkOnlyANamedLoser) {
  // Entries starting with $me stand for the player's own data. Winner 0 means undecided, and only
  // the second match carries an id, by which its prize is collected; the answer has to be queued
  // before the list is opened.
  server.answerNext("tour.getmymatch", R"({"list": [
    {"season": 12, "round": 4, "userid1": 3005, "name1": "Fenna", "icon1": 14, "userid2": "$me.dbid",
     "name2": "$me.nickname", "icon2": "$me.icon", "winner": 0, "time": 100, "fname": "duel-9"},
    {"season": 12, "round": 8, "userid1": "$me.dbid", "name1": "$me.nickname", "icon1": "$me.icon", "userid2": 3008,
     "name2": "Ivor", "icon2": 41, "winner": "$me.dbid", "time": 200, "fname": "duel-1", "id": 73, "repu": 500,
     "coupon": 50},
    {"season": 11, "round": 2, "userid1": "$me.dbid", "name1": "$me.nickname", "icon1": "$me.icon", "userid2": 3002,
     "name2": "Corvin", "icon2": 46, "winner": 3002, "time": 300, "fname": "duel-2"}
  ]})");
  press("btn_myrace");
  ASSERT_NE(shown<TourMyRaceLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_title"), word("btnWord.plist", "btn_tour_myrace"));
  const std::vector<TourMyRaceItemLayer*> rows = sandbox::allShown<TourMyRaceItemLayer>();
  ASSERT_EQ(rows.size(), 3u);
  // Side 0 is the left one, which belongs to the player. The match won marks side 1, the match
  // lost marks side 0, and the undecided one marks neither.
  const auto lostMark = [](TourMyRaceItemLayer* row, int side) {
    return shows(row->node(fmt::format("layer_bet{}", side)), "k-12.png");
  };
  EXPECT_EQ(rows[0]->node<Label>("lab_name1")->text(), "Fenna");
  EXPECT_FALSE(lostMark(rows[0], 0) || lostMark(rows[0], 1));
  EXPECT_FALSE(rows[0]->node("btn_reward")->visible());
  EXPECT_TRUE(lostMark(rows[1], 1));
  EXPECT_TRUE(lostMark(rows[2], 0));
  // The matches came after the list opened; its loader had read their frames and marks by then.
  std::vector<Node*> marks;
  for (TourMyRaceItemLayer* row : rows) {
    for (const char* mark : {"layer_bet0", "layer_bet1", "flag_result0", "flag_result1"}) {
      marks.push_back(row->node(mark));
    }
  }
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::TourMyRace, marks);
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(2u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
  EXPECT_FALSE(rows[2]->node("btn_reward")->visible());

  press(rows[1]->node("btn_reward"));
  EXPECT_EQ(lastRequest("tour.getreward"), (Object{{"id", 73}}));
  // An undecided match can be replayed too, and its file name and time go back to the server just
  // as the answer gave them.
  press(rows[0]->node("btn_check"));
  EXPECT_EQ(lastRequest("bat.getvedio"), (Object{{"fname", "duel-9"}, {"time", 100}, {"type", 3}}));
}

TEST_F(TourBracket, MyMatchesSayWhenThereAreNone) {
  const std::string none = word("tourWord.plist", "my_race_none");
  // The prepared answer serves one request only, so the second opening further down gets the
  // server's usual matches and must no longer show the sentence.
  server.answerNext("tour.getmymatch", R"({"list": []})");
  press("btn_myrace");
  ASSERT_NE(shown<TourMyRaceLayer>(), nullptr);
  EXPECT_THAT(texts(shown<TourMyRaceLayer>()), testing::Contains(none));
  press(shown<TourMyRaceLayer>()->node("btn_close"));
  press("btn_myrace");
  ASSERT_FALSE(sandbox::allShown<TourMyRaceItemLayer>().empty());
  EXPECT_THAT(texts(shown<TourMyRaceLayer>()), testing::Not(testing::Contains(none)));
}

/// Every portrait named in the value is of a coat that came to the server after the pack was made.
sfs::Value withUnknownHeads(const sfs::Value& value) {
  // Walks the value recursively and returns a changed copy, leaving the argument as it was. For
  // example, {"icon1": 46, "list1": [{"icon": 14}]} comes back with 500 in both places and
  // everything else the same.
  constexpr int unknownCoat = 500;
  if (const auto* object = value.get<Object>()) {
    Object changed;
    for (const sfs::Entry& entry : *object) {
      // Both conditions count: the key must start with "icon", which takes in icon1 and icon2, and
      // the value must be an int. Anything else under such a key is passed on to the recursion.
      const bool head = entry.key.starts_with("icon") && entry.value.get<int>();
      changed.put(entry.key, head ? sfs::Value(unknownCoat) : withUnknownHeads(entry.value));
    }
    return changed;
  }
  // Elements have no key, so a bare number in a list is never taken for a portrait; only objects
  // inside the list can change.
  if (const auto* list = value.get<sfs::Array>()) {
    sfs::Array changed;
    for (const sfs::Value& element : *list) changed.push_back(withUnknownHeads(element));
    return changed;
  }
  return value;
}

// Opens the same personal tournament as the other fixture, but with every portrait number in the
// four prepared answers replaced by one the client has no coat for.
class TourUnknownHeads : public ByHand {
 protected:
  TourUnknownHeads() {
    for (std::string_view command : {"tour.getinfo", "teamtour.getinfo", "tour.getmybet", "tour.getmymatch"}) {
      // The pointer from get looks into the temporary that withUnknownHeads returns, which lasts
      // until this statement ends; keeping the pointer for a later line would leave it dangling.
      server.answerNext(command, *withUnknownHeads(server.sampleAnswer(command)).get<Object>());
    }
    chooseTour(personalTour);
    open(SceneId::Tour);
    settle();
  }
};

TEST_F(TourUnknownHeads, TheBracketTheBetsTheMatchesAndTheChampionDrawWithoutThem) {
  ASSERT_NE(shown<TourMainLayer>(), nullptr);
  EXPECT_EQ(textOf("bg_info4"), "Corvin");
  press("btn_mybet");
  ASSERT_NE(shown<TourMyBetLayer>(), nullptr);
  // A missing portrait must cost no row: the list is as long as with known heads.
  EXPECT_EQ(sandbox::allShown<TourMyBetItemLayer>().size(), 3u);
  press(shown<TourMyBetLayer>()->node("btn_close"));
  press("btn_myrace");
  ASSERT_NE(shown<TourMyRaceLayer>(), nullptr);
  EXPECT_EQ(sandbox::allShown<TourMyRaceItemLayer>().size(), 3u);
  press(shown<TourMyRaceLayer>()->node("btn_close"));
  press("btn_team");
  EXPECT_EQ(nodeNamed("winner_bg")->children().size(), 1u);
}

}  // namespace

namespace {

// The practice server charges a bet its stake and lists it first among the player's bets.
TEST_F(TourBracket, ABetPlacedCostsItsStakeAndHeadsMyBets) {
  const int gold = client().getMyIntVar("gold");
  press("btn_4_1");
  press("layer_role1");
  press("layer_stake1");
  // The stake is read before confirming, because the bet layer is gone once the bet is agreed to.
  const std::string stake = textOf("lab_stake1");
  press("btn_confirm");
  agree();
  EXPECT_EQ(std::to_string(gold - client().getMyIntVar("gold")), stake);

  press("btn_mybet");
  const std::vector<TourMyBetItemLayer*> rows = sandbox::allShown<TourMyBetItemLayer>();
  // The three bets the server starts with and the new one, which takes the next id after 43.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->betId(), 44);
  EXPECT_THAT(texts(rows[0]), testing::IsSupersetOf({"Corvin", "Kestrel"}));
  EXPECT_TRUE(rows[0]->node("flag_bet1")->visible()) << "Kestrel backed";
  EXPECT_EQ(rows[1]->betId(), 43);
}

}  // namespace
