/*
 * Plays through the league war: signing up, the bracket of matches, watching a match and ordering
 * the line-up. The base fixture loads the league and the war's state, and tests then adjust the
 * model or send another state before opening a screen, since the screen is drawn from what the
 * model holds then. Results are read from labels, from the requests the server received and from
 * the file names of the pictures, which tell a lit path or a greyed name from a plain one. A
 * second fixture adds a stored line-up on top of this.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle/versus/switch_battle_loading.h"
#include "client/league/league.h"
#include "client/player/system_buff.h"
#include "core/config/league.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "sandbox/host/driver/inspector.h"
#include "screens/social/league/league_war_enter.h"
#include "screens/social/league/league_war_race.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

// The veteran leads "Iron Oath", of level 8, whose war of season 9 has not started; Fenna holds the line-up right.
class LeagueWar : public ByHand {
 protected:
  LeagueWar() {
    // The war's screens are opened directly here, without the league screen that would come before
    // them, so the league and the war are loaded first.
    model().systemBuff.openNewleague = true;
    receive("lea.getinfo");
    receive("lea.gettourinfo");
    routeTable().replace(LayerId::League, [this](const RouteArgument& tab) {
      // Takes the place of the league screen and keeps the tab it was asked to open on.
      reopened.push_back(*tab.get<LeagueTab>());
      return Owned<UILayer>();
    });
  }
  ~LeagueWar() override { model().systemBuff.openNewleague = false; }

  // Gives an empty name when the node is no sprite or has no texture, so a check on the ending of
  // the name fails instead of crashing.
  static std::string pictureOf(std::string_view name) {
    auto* sprite = dynamic_cast<Sprite*>(nodeNamed(name));
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
  }
  // A lit segment differs from a dark one only in its picture's name. A segment without a picture
  // counts as dark.
  static bool lit(std::string_view segment) { return pictureOf(segment).ends_with("ok.png"); }
  static std::string btn(std::string_view key) { return word("btnWord.plist", key); }

  LeagueState& league() { return model().league; }

  std::vector<LeagueTab> reopened;
};

TEST_F(LeagueWar, SigningUpChecksTheRankBeforeTheLevelAndThenLeadsToTheLineUp) {
  // Rank and level are both too low here, so the warning that appears shows which is checked
  // first.
  league().leagueInfo.pos = LeaguePost::Member;
  league().league.lv = 1;
  open(LayerId::LeagueWarEnter);
  press("btn_apply");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_war_apply_limit"));
  clearPrompts();

  league().leagueInfo.pos = LeaguePost::ViceLeader;
  press("btn_apply");
  // The 3 is the level that the warning names as required, and the sign-up at exactly level 3
  // further down goes through.
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_war_lv_limit", 3));
  clearPrompts();
  EXPECT_EQ(sent("lea.signtour"), 0u);

  league().league.lv = 3;
  press("btn_apply");
  EXPECT_EQ(sent("lea.signtour"), 1u);
  // The same button changes its meaning once the league is signed up: its caption turns to the
  // line-up, and the next press fetches that instead of signing again.
  EXPECT_EQ(textOf("lab_apply"), btn("btn_edit_lineup"));
  press("btn_apply");
  EXPECT_EQ(sent("lea.getembattle"), 1u);
  EXPECT_TRUE(isShown("btn_update")) << "the line-up opens over the entry";
  EXPECT_TRUE(isShown("btn_apply"));
}

TEST_F(LeagueWar, AnOrdinaryMemberOfASignedLeagueOnlyLooksAtTheLineUp) {
  league().leagueInfo.pos = LeaguePost::Member;
  // Set before the screen opens, because the caption is chosen from the rank and the sign-up
  // together.
  league().leagueTourInfo.issign = true;
  open(LayerId::LeagueWarEnter);
  EXPECT_EQ(textOf("lab_apply"), btn("btn_check_lineup"));
}

TEST_F(LeagueWar, UnderTheOlderRulesASignedLeagueFindsSignUpClosed) {
  model().systemBuff.openNewleague = false;
  league().leagueTourInfo.issign = true;
  open(LayerId::LeagueWarEnter);
  EXPECT_EQ(textOf("lab_apply"), btn("btn_tour_apply - 2"));
  press("btn_apply");
  // Counts cannot be negative, so a sum of zero means that neither request went out.
  EXPECT_EQ(sent("lea.signtour") + sent("lea.getembattle"), 0u);
}

TEST_F(LeagueWar, TheFirstSeasonHasNoBracketBefore) {
  league().leagueTourInfo.season = 1;
  open(LayerId::LeagueWarEnter);
  press("btn_prerace");
  EXPECT_EQ(sent("lea.getlasttour"), 0u);

  league().leagueTourInfo.season = 2;
  // Opened afresh, so that the entry is built with season 2; the bracket of season 1 then exists
  // to be asked for, and it takes the entry's place on screen.
  open(LayerId::LeagueWarEnter);
  press("btn_prerace");
  EXPECT_EQ(sent("lea.getlasttour"), 1u);
  EXPECT_NE(shown<LeagueWarRace>(), nullptr);
  EXPECT_EQ(shown<LeagueWarEnter>(), nullptr);
}

TEST_F(LeagueWar, TheRulesReadZeroForATierThatTheConfigurationLacks) {
  // The tuple holds copies of the three tables, and the tie below writes them back. That happens
  // before the checks, since both texts are finished by then.
  const auto saved = std::tuple(g_league_vRepu, g_league_vGold, g_league_vCoup);
  g_league_vRepu = {100, 40, 20};
  g_league_vGold = {0, 900};
  g_league_vCoup = {};
  const std::string newer = leagueWarRuleText();
  model().systemBuff.openNewleague = false;
  const std::string older = leagueWarRuleText();
  std::tie(g_league_vRepu, g_league_vGold, g_league_vCoup) = saved;

  const std::string rule = word("leagueWord.plist", "rule");
  // The first number is the reputation at index 0, and then come reputation, gold and coupons in
  // threes for indexes 1 to 3: 40, 900, 0, then 20, 0, 0, then 0, 0, 0. Gold ends after index 1
  // and reputation after index 2, and the gaps read zero. The older text leaves out the leading
  // 100.
  EXPECT_EQ(newer, fillMarks(rule, 100, 40, 900, 0, 20, 0, 0, 0, 0, 0));
  EXPECT_EQ(older, fillMarks(rule, 40, 900, 0, 20, 0, 0, 0, 0, 0));
}

TEST_F(LeagueWar, ClosingGoesToTheActivitiesOrBackToTheEntry) {
  open(LayerId::LeagueWarEnter);
  press("btn_close");
  // Whether the war has started decides where the bracket's close button leads: to the activities
  // when it has, and back to the entry when it has not.
  league().leagueTourInfo.isstart = true;
  open(LayerId::LeagueWarRace);
  press("btn_close");
  EXPECT_THAT(reopened, ElementsAre(LeagueTab::Activities, LeagueTab::Activities));

  league().leagueTourInfo.isstart = false;
  open(LayerId::LeagueWarRace);
  press("btn_close");
  EXPECT_NE(shown<LeagueWarEnter>(), nullptr);
}

// A running war: the first round is fought but for a bye, the quarter-finals are under way.
constexpr std::string_view runningWar = R"({"season": 10, "cansign": false, "signed": true, "isstart": true, "info": {
  "eight": [
    {"id1": 2, "name1": "Dawn Riders", "id2": 16, "name2": "Green Hands", "win": 16, "fname": "war-7", "time": 1700},
    {"id1": 8, "name1": "Oak and Ash", "id2": 0, "name2": "", "win": 8},
    {"id1": 4, "name1": "Red Lanterns", "id2": 13, "name2": "Copper Keys", "win": 0}
  ],
  "quart": [{"id1": 16, "name1": "Green Hands", "id2": 8, "name2": "Oak and Ash", "win": 0}],
  "semi": [], "final": []}})";

TEST_F(LeagueWar, TheBracketLightsEachMatchsWinnerAndGreysItsLoser) {
  // In this state "win" carries the winner's id, with 0 for undecided, and an opponent of id 0 is
  // a bye. Winners 16 and 8 of the first two matches meet in the first quarter-final.
  receive("lea.gettourinfo", runningWar);
  open(LayerId::LeagueWarRace);
  // Match n owns the segments 2n and 2n + 1, one for each side. Match 0 was won by id 16, its
  // second side, so segment 1 is lit and 0 stays dark; match 1 went to its first side, which
  // lights segment 2.
  EXPECT_TRUE(lit("line_16_1"));
  EXPECT_FALSE(lit("line_16_0"));
  EXPECT_TRUE(lit("line_16_2")) << "a bye's winner goes on";
  EXPECT_FALSE(lit("line_16_4") || lit("line_16_5") || lit("line_8_0"));
  // The name plates are numbered like the segments. The loser of match 0 sits on plate 0 and wears
  // the s-name2 picture, the winner beside it s-name1.
  EXPECT_TRUE(pictureOf("bg_info0").ends_with("s-name2.png"));
  EXPECT_TRUE(pictureOf("bg_info1").ends_with("s-name1.png"));
  EXPECT_TRUE(pictureOf("bg_info4").ends_with("s-name1.png")) << "an undecided match greys nobody";
  EXPECT_EQ(textOf("bg_info5"), "Copper Keys");
  EXPECT_TRUE(nodeNamed("winner_bg")->children().empty());

  EXPECT_TRUE(isShown("btn_8_0"));
  EXPECT_TRUE(isShown("btn_8_1"));
  // These matches are undecided or not yet drawn, so there is nothing to watch. The bye does have
  // a button, but pressing it sends no request.
  EXPECT_FALSE(isShown("btn_8_2") || isShown("btn_4_0") || isShown("btn_1_0"));
  press("btn_8_1");
  EXPECT_EQ(sent("bat.getvedio"), 0u) << "a bye was never fought";
}

TEST_F(LeagueWar, AnEmptyBracketShowsNoButtonPathOrChampion) {
  receive("lea.gettourinfo", R"({"season": 1, "info": {"eight": [], "quart": [], "semi": [], "final": []}})");
  open(LayerId::LeagueWarRace);
  // One button from each round, so that an empty list is tried at every depth of the bracket.
  for (std::string_view button : {"btn_8_0", "btn_4_3", "btn_2_1", "btn_1_0"}) EXPECT_FALSE(isShown(button)) << button;
  EXPECT_FALSE(lit("line_16_0") || lit("line_2_1") || lit("line_1_0"));
  EXPECT_TRUE(nodeNamed("winner_bg")->children().empty());
}

TEST_F(LeagueWar, TheOlderBracketNamesTheLastEightFromTheQuarterFinals) {
  // The war loaded by the fixture stays as it is; only the rules change, and with them the round
  // from which the bracket starts.
  model().systemBuff.openNewleague = false;
  open(LayerId::LeagueWarRace);
  EXPECT_EQ(textOf("bg_info0"), "Dawn Riders");
  EXPECT_EQ(textOf("bg_info7"), "Grey Company");
  EXPECT_TRUE(lit("line_8_0"));
  // With the round of sixteen gone, the quarter-finals are the outermost segments and wear the
  // picture that goes with that place, although the nodes keep their names with 8.
  EXPECT_TRUE(pictureOf("line_8_0").ends_with("line-16ok.png"));
  EXPECT_TRUE(pictureOf("bg_info1").ends_with("s-name2.png"));
  EXPECT_FALSE(isShown("line_16_0"));
}

TEST_F(LeagueWar, TheChampionIsNamedOnTheNewerBracket) {
  open(LayerId::LeagueWarRace);
  EXPECT_THAT(texts(nodeNamed("winner_bg")), ElementsAre("Dawn Riders"));
  EXPECT_TRUE(lit("line_1_0"));
  EXPECT_TRUE(pictureOf("line_2_0").ends_with("line-2ok.png"));
}

TEST_F(LeagueWar, AMatchIsWatchedBoutByBoutAndTheBattleComesBackToTheBracket) {
  receive("lea.gettourinfo", runningWar);
  open(LayerId::LeagueWarRace);
  press("btn_8_0");
  // The recording is asked for by the file name and time that came with the match in the bracket.
  EXPECT_EQ(lastRequest("bat.getvedio"), (sfs::Object{{"fname", "war-7"}, {"time", 1700}, {"type", 9}}));
  // The loading screen comes and goes once for each bout, so two rounds of waiting prove two
  // bouts. Each wait is an assertion, because the next would be meaningless if this one ran out.
  ASSERT_TRUE(waitUntil([] { return shown<SwitchBattleLoading>() != nullptr; }, 30));
  ASSERT_TRUE(waitUntil([] { return shown<SwitchBattleLoading>() == nullptr; }, 30));
  ASSERT_TRUE(waitUntil([] { return shown<SwitchBattleLoading>() != nullptr; }, 60)) << "a second bout follows";
  ASSERT_TRUE(waitUntil([] { return shown<SwitchBattleLoading>() == nullptr; }, 30));
  // Skips the rest of the second bout, after which the battle has to find its way back to the
  // bracket by itself.
  tap("btn_skip");
  ASSERT_TRUE(waitUntil([] { return shown<LeagueWarRace>() != nullptr; }, 30));
  EXPECT_TRUE(lit("line_16_1")) << "the same bracket again";
}

// The practice line-up: the veteran, Maren, Eirik, Fenna, Gareth, Hilda, Ivor and Perrin; Fenna saved it last.
class LeagueLineUp : public LeagueWar {
 protected:
  // Runs after the base constructor, so the league and its members are already known when the
  // line-up arrives.
  LeagueLineUp() { receive("lea.getembattle"); }

  // The index is the place in the line-up counted from 0, and the row must already have been
  // drawn.
  static UILayer& row(int index) {
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("color_bg")).front();
    return dynamic_cast<UILayer&>(*list.getSubNodeByIndex(index));
  }
  static Node* rowButton(std::string_view name, int index) { return row(index).node(name); }
  /// The names down the line-up's rows.
  static std::vector<std::string> names() {
    std::vector<std::string> shown;
    // Goes by the length of the model's line-up, not by the rows present, so a missing row does
    // not pass as a shorter list.
    for (int index = 0; index < std::ssize(client().league.leagueEmbattle.list); ++index) {
      shown.push_back(dynamic_cast<Label*>(row(index).node("lab_2"))->text());
    }
    return shown;
  }
};

TEST_F(LeagueLineUp, MovesChangeTheOrderThatSavingSends) {
  open(LayerId::LeagueEmbattle);
  EXPECT_EQ(textOf("lab_last_people"), "Fenna");
  // The ends of the list have no button that would move a row out of it.
  EXPECT_FALSE(rowButton("btn_up", 0)->visible());
  EXPECT_FALSE(rowButton("btn_down", 7)->visible());
  EXPECT_TRUE(rowButton("btn_down", 6)->visible());
  // The first tap swaps rows 0 and 1, giving Maren, the player, Eirik, Fenna. The second lifts row
  // 3 over row 2, so that Fenna comes before Eirik.
  tap(rowButton("btn_down", 0));
  tap(rowButton("btn_up", 3));
  frames(1);
  const std::string me = client().getMyStrVar("nickname");
  EXPECT_THAT(names(), ElementsAre("Maren", me, "Fenna", "Eirik", "Gareth", "Hilda", "Ivor", "Perrin"));
  // Its loader read the rows and their numbers.
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::LeagueEmbattle, {nodeNamed("color_bg")->parent()});
  // Some pictures must have been found at all, or an empty list of unread ones would prove
  // nothing.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
  press("btn_update");
  // Saved twice without a move in between, to show that saving leaves the order alone.
  press("btn_update");
  const auto saves = server.received("lea.embattle");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0], saves[1]);
  EXPECT_EQ(
      saves[0],
      (sfs::Object{{"list", sfs::Array{3012, client().getMyIntVar("dbid"), 3005, 3004, 3006, 3007, 3008, 3015}}}));
  // The screen named Fenna as the last to save; now it names the player.
  EXPECT_EQ(textOf("lab_last_people"), client().getMyStrVar("nickname"));
}

TEST_F(LeagueLineUp, WithoutTheRightNothingMoves) {
  // The right could come from the rank or from either flag, so all three are taken away.
  league().leagueInfo.pos = LeaguePost::Member;
  league().leagueInfo.embattle = false;
  for (LeagueMember& member : league().leagueMembers) member.embattle = false;
  open(LayerId::LeagueEmbattle);
  tap(rowButton("btn_down", 0));
  press("btn_update");
  // The player still heads the list, so the tap on the down button changed nothing.
  EXPECT_EQ(names().front(), client().getMyStrVar("nickname"));
  EXPECT_EQ(sent("lea.embattle"), 0u);
}

TEST_F(LeagueLineUp, TheDrumsLoaderReadsAheadTheIconsOfItsRewardsAndPrices) {
  open(LayerId::LeagueDrum);
  std::vector<Node*> parts;
  // Collects the reward and the price node of each of the three drums, since those are the parts
  // whose icons are checked.
  for (int drum = 0; drum < 3; ++drum) {
    parts.push_back(nodeNamed(fmt::format("bg{}_reward", drum)));
    parts.push_back(nodeNamed(fmt::format("bg{}_price", drum)));
  }
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::LeagueDrum, parts);
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(LeagueLineUp, ALineUpOfOneCannotMoveAndNeverSavedReadsNone) {
  // A line-up with no saver and no time of saving, and with Maren as its only row.
  receive("lea.getembattle", R"({"emuid": 0, "emtime": 0, "list": [3012]})");
  open(LayerId::LeagueEmbattle);
  EXPECT_FALSE(rowButton("btn_up", 0)->visible());
  // This row is first and last at once, so a move down would have no row to swap with and the list
  // must stay as it is.
  tap(rowButton("btn_down", 0));
  EXPECT_THAT(league().leagueEmbattle.list, ElementsAre(3012));
  EXPECT_EQ(textOf("lab_last_people"), word("vipWord.plist", "no_vip"));
  EXPECT_EQ(textOf("lab_last_time"), word("vipWord.plist", "no_vip"));
}

}  // namespace
