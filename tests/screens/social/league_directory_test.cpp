/*
 * Covers the ways a player deals with leagues from outside and as a member: the ranking with its
 * applications, the search, founding a league, editing its texts, and the weekly ranking. The
 * player's leagueid decides what the ranking offers, so tests about applying set it to 0 before
 * the screen opens. Rows are looked up afresh by list name and index, and their buttons are
 * pressed to see what is sent and how the row changes. Pages of a ranking are also fed in as if
 * the server had sent them, to check how they join the rows on show.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/league/league.h"
#include "core/config/league.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/text/edit_box.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ranking starts with Dawn Riders (id 2) and Iron Oath (id 1); the player has applied to the third league (id 3).
class LeagueDirectory : public ByHand {
 protected:
  // Opening a league's card only notes its name here. The route returns an empty owner, so no
  // layer covers the list and the test can go on pressing rows.
  LeagueDirectory() {
    routeTable().replace(LayerId::LeagueShowInfo, [this](const RouteArgument& league) {
      cards.push_back(league.get<LeagueCache>()->name);
      return Owned<UILayer>();
    });
  }

  void openWithoutLeague() {
    setVariables({{"leagueid", 0}});
    open(LayerId::LeagueRank);
  }
  // The list is the first one found under the named node. Casting to references makes a node of
  // the wrong type throw std::bad_cast at once instead of handing a null pointer to the caller.
  static UILayer& row(std::string_view list, int index) {
    ScrollList& shown = *sandbox::allShown<ScrollList>(nodeNamed(list)).front();
    return dynamic_cast<UILayer&>(*shown.getSubNodeByIndex(index));
  }
  static UILayer& rankRow(int index) { return row("layer_rank_bg", index); }
  static bool showsApply(UILayer& shown) { return shown.node("btn_apply")->visible(); }
  // The tap comes first because it picks the box that the typed text goes to.
  void write(std::string_view box, std::string_view text) {
    tap(sandbox::allShown<EditBox>(nodeNamed(box)).front());
    type(text);
  }

  std::vector<std::string> cards;
};

// The rows come with the answer to the ranking that the screen asks for as it opens; its loader has read them by then.
TEST_F(LeagueDirectory, TheLoaderReadsAheadTheRowsOfTheRanking) {
  setVariables({{"leagueid", 0}});
  // The ranking can be opened as a scene or as a layer over another screen, and both ways need the
  // rows' pictures read ahead. The screen is closed at the end of a pass so that the second pass
  // starts without it.
  for (const bool asScene : {true, false}) {
    SCOPED_TRACE(asScene ? "scene" : "pop-up");
    asScene ? open(SceneId::LeagueRank) : open(LayerId::LeagueRank);
    settle();
    const std::vector<Node*> rows{sandbox::allShown<ScrollList>(nodeNamed("layer_rank_bg")).front()};
    const PicturesReadAhead pictures =
        asScene ? picturesReadAhead(SceneId::LeagueRank, rows) : picturesReadAhead(LayerId::LeagueRank, rows);
    EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(3u)));
    EXPECT_THAT(pictures.unread, testing::IsEmpty());
    press("btn_close");
    settle();
  }
}

TEST_F(LeagueDirectory, AnApplicationCanBeMadeAndWithdrawnOnItsRow) {
  openWithoutLeague();
  // The row at index 2 is the league already applied to, so it offers no application and its check
  // button carries the word for withdrawing.
  EXPECT_FALSE(showsApply(rankRow(2)));
  EXPECT_EQ(texts(rankRow(2).node("lab_check")).front(), word("btnWord.plist", "btn_repeal"));

  // Index 0 is the first of the ranking, whose id is 2: rows go by rank, requests by id.
  press(rankRow(0).node("btn_apply"));
  EXPECT_EQ(lastRequest("lea.apply"), (sfs::Object{{"id", 2}}));
  EXPECT_FALSE(showsApply(rankRow(0)));
  EXPECT_TRUE(rankRow(0).node("lab_applying")->visible());

  // While an application waits, btn_check withdraws it.
  press(rankRow(2).node("btn_check"));
  EXPECT_EQ(lastRequest("lea.cancelapply"), (sfs::Object{{"id", 3}}));
  EXPECT_TRUE(showsApply(rankRow(2)));
  // The same button now opens the card, since no application is left on this row. One card and
  // still a single withdrawal show that its meaning has changed.
  press(rankRow(2).node("btn_check"));
  EXPECT_EQ(cards.size(), 1u);
  EXPECT_EQ(sent("lea.cancelapply"), 1u);
}

TEST_F(LeagueDirectory, NoMoreApplicationsThanAllowedAreSent) {
  openWithoutLeague();
  // The application already waiting counts too, so these two make three, and the next one on
  // another row is refused by the client itself.
  press(rankRow(0).node("btn_apply"));
  press(rankRow(1).node("btn_apply"));
  // Clears the two applications from the record. Without this the count of 0 at the end could not
  // hold.
  server.forgetReceived();
  press(rankRow(3).node("btn_apply"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "league_maxapp", g_league_iMaxApp));
  EXPECT_EQ(sent("lea.apply"), 0u);
}

TEST_F(LeagueDirectory, AMemberOfALeagueSeesOnlyTheCardsAndTheWayBack) {
  // The leagueid is left as it is, so the player is a member and the rows offer neither an
  // application nor a sign of one.
  open(LayerId::LeagueRank);
  EXPECT_FALSE(showsApply(rankRow(0)));
  EXPECT_FALSE(rankRow(0).node("lab_applying")->visible());
  EXPECT_TRUE(isShown("btn_league_mine"));
  EXPECT_FALSE(isShown("btn_league_create"));
  press(rankRow(1).node("btn_check"));
  EXPECT_THAT(cards, ElementsAre("Iron Oath"));
}

TEST_F(LeagueDirectory, ASearchNeedsAText) {
  openWithoutLeague();
  tap("btn_league_search");
  // The box is still empty, so the press sends nothing.
  press("btn_search");
  EXPECT_EQ(sent("lea.search"), 0u);
  write("input_bg", "Oath");
  press("btn_search");
  EXPECT_EQ(lastRequest("lea.search"), (sfs::Object{{"key", "Oath"}}));
  EXPECT_EQ(sandbox::allShown<ScrollList>(nodeNamed("layer_search_bg")).front()->getSubNodeCount(), 3);
}

TEST_F(LeagueDirectory, ALeagueIsFoundedFromTheLevelThatItNeeds) {
  openWithoutLeague();
  // One level below the need: the button answers with a warning and the form does not open.
  setVariables({{"level", g_league_iReqLevel - 1}});
  press("btn_league_create");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_lv_limit", g_league_iReqLevel));
  clearPrompts();

  std::vector<SceneId> scenes;
  // Founding a league leads on to its scene. An empty one stands in and notes that it was asked
  // for.
  routeTable().replace(SceneId::League, [&](SceneId, const RouteArgument&) {
    scenes.push_back(SceneId::League);
    return make<Scene>();
  });
  setVariables({{"level", g_league_iReqLevel}});
  press("btn_league_create");
  press("btn_create");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_name_empty"));
  clearPrompts();
  EXPECT_EQ(sent("lea.create"), 0u);
  // The leading space is part of the name and must reach the server as typed. The introduction may
  // stay empty, the name may not.
  write("input_name", " Night Owls");
  press("btn_create");
  EXPECT_EQ(lastRequest("lea.create"), (sfs::Object{{"name", " Night Owls"}, {"intro", ""}}));
  EXPECT_THAT(scenes, ElementsAre(SceneId::League));
}

TEST_F(LeagueDirectory, AnEmptyNoticeIsOnlyAHintAndSendsNothing) {
  model().league.league.notice.clear();
  // The argument tells whether the leader opens the screen. With false the box for the
  // introduction is missing.
  open(LayerId::LeagueSetting, false);
  EXPECT_FALSE(isShown("input_intro"));
  EditBox& notice = *sandbox::allShown<EditBox>(nodeNamed("input_notice")).front();
  EXPECT_EQ(notice.text(), "");
  press("btn_notice");
  EXPECT_EQ(sent("lea.editnotice"), 0u);

  write("input_notice", "Muster at dawn");
  // The notice has 14 characters, so the label must show the longest length less 14.
  EXPECT_EQ(textOf("lab_input_limit1"), fmt::format("{}/{}", g_league_iMaxLenNotice - 14, g_league_iMaxLenNotice));
  press("btn_notice");
  EXPECT_EQ(lastRequest("lea.editnotice"), (sfs::Object{{"cnt", "Muster at dawn"}}));
  EXPECT_EQ(client().league.league.notice, "Muster at dawn");
}

TEST_F(LeagueDirectory, TheLeaderAlsoEditsTheIntroduction) {
  model().league.league.intro = "Old hands and new";
  open(LayerId::LeagueSetting, true);
  EditBox& intro = *sandbox::allShown<EditBox>(nodeNamed("input_intro")).front();
  EXPECT_EQ(intro.text(), client().league.league.intro);
  // The text has not been touched, and it is still sent.
  press("btn_intro");
  EXPECT_EQ(lastRequest("lea.editintro"), (sfs::Object{{"cnt", "Old hands and new"}}));
}

TEST_F(LeagueDirectory, ARankingPageHeardAgainTakesItsRanksPlacesAndThePullAtTheEndStillAsksForMore) {
  openWithoutLeague();
  ScrollList& ranking = *sandbox::allShown<ScrollList>(nodeNamed("layer_rank_bg")).front();
  // Drags from near the bottom of the list to near its top until one more request for the ranking
  // has been received, at most ten times. The number of requests is taken before the first drag,
  // so earlier ones do not end the loop. If none comes, the function returns the request before it
  // and the caller's comparison fails.
  const auto pullToTheEnd = [&] {
    const std::size_t asked = server.received("lea.getrank").size();
    const Rect window = ranking.worldBox();
    for (int pull = 0; pull < 10 && server.received("lea.getrank").size() == asked; ++pull) {
      drag(Point{window.centre().x, window.minY() + 10}, Point{window.centre().x, window.maxY() - 10});
      settle();
    }
    return lastRequest("lea.getrank");
  };
  // The request names the rank after the last one held: 17 here, and 21 once twenty rows are
  // there.
  EXPECT_EQ(pullToTheEnd(), (sfs::Object{{"lastrank", 17}}));
  ASSERT_EQ(ranking.getSubNodeCount(), 20);

  // Rank 17 is already on show at index 16, so this entry must replace that row. Added as a new
  // one it would make 21 rows, and the next request would skip a rank.
  receive("lea.getrank", R"({"list": [{"id": 40, "name": "Late Comers", "mname": "Ulla", "rank": 17, "lv": 1,
                                       "cur": 3, "max": 22, "intro": ""}]})");
  ASSERT_EQ(ranking.getSubNodeCount(), 20);
  EXPECT_THAT(texts(rankRow(16).node("lab_name")), ElementsAre("Late Comers"));
  EXPECT_EQ(pullToTheEnd(), (sfs::Object{{"lastrank", 21}}));
}

TEST_F(LeagueDirectory, ANewPageAddsItsRowsAfterTheOnesShownWhichStay) {
  openWithoutLeague();
  ScrollList& ranking = *sandbox::allShown<ScrollList>(nodeNamed("layer_rank_bg")).front();
  const int firstPage = ranking.getSubNodeCount();
  ASSERT_GT(firstPage, 0);
  // The addresses of the first and last row are kept to prove later that the same nodes are still
  // there, which equal texts alone would not show.
  const Node* first = ranking.getSubNodeByIndex(0);
  const Node* last = ranking.getSubNodeByIndex(firstPage - 1);

  // A rank of 1000 is far beyond the rows on show, so the entry goes to the end, directly after
  // the last row and with no rows for the ranks between.
  receive("lea.getrank", R"({"list": [{"id": 40, "name": "Late Comers", "mname": "Ulla", "rank": 1000, "lv": 1,
                                       "cur": 3, "max": 22, "intro": ""}]})");
  ASSERT_EQ(ranking.getSubNodeCount(), firstPage + 1);
  EXPECT_EQ(ranking.getSubNodeByIndex(0), first);
  EXPECT_EQ(ranking.getSubNodeByIndex(firstPage - 1), last);
  EXPECT_THAT(texts(rankRow(firstPage).node("lab_name")), ElementsAre("Late Comers"));
}

TEST_F(LeagueDirectory, TheWeeklyRankingIsRedrawnWholeAndGreysFromTheSeventeenth) {
  model().league.league.name = "Iron Oath";
  open(LayerId::LeagueWeeklyRank);
  ScrollList& ranking = *sandbox::allShown<ScrollList>(nodeNamed("layer_rank")).front();
  EXPECT_EQ(ranking.getSubNodeCount(), 10);

  std::string list;
  // Seventeen entries are the fewest that reach the grey part. The comma goes before each entry
  // but the first, to keep the list valid JSON.
  for (int index = 0; index < 17; ++index) {
    list += fmt::format(R"({}{{"id": {}, "name": "League {}", "mname": "M", "level": 1, "curmem": 5, "weekscore": 9}})",
                        index == 0 ? "" : ", ", index + 1, index + 1);
  }
  receive("lea.getweekrank", fmt::format(R"({{"list": [{}]}})", list));
  ASSERT_EQ(ranking.getSubNodeCount(), 17);
  // The name is drawn by a label that is the first child of lab_name, so the colour is read from
  // that child.
  const auto nameColor = [&](int index) {
    Node* name = dynamic_cast<UILayer&>(*ranking.getSubNodeByIndex(index)).node("lab_name");
    return dynamic_cast<Label&>(*name->children().front()).color();
  };
  // Index 15 is the sixteenth place and keeps its colour. Index 16 is the seventeenth and the
  // first in grey.
  EXPECT_EQ(nameColor(15), (Color{252, 173, 42}));
  EXPECT_EQ(nameColor(16), (Color{136, 136, 136}));
}

// The league's own row stands above the list, and must leave the close button its touches.
TEST_F(LeagueDirectory, TheWeeklyRankingClosesByItsButton) {
  open(LayerId::LeagueWeeklyRank);
  press("btn_close");
  wait(1);
  EXPECT_FALSE(isShown("layer_rank")) << sandbox::describeTree();
}

}  // namespace
