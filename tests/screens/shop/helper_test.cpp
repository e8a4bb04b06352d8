/*
 * Tests the helper centre, which lists the player's daily features with their progress and leads
 * to each of them, and which also holds guides and questions. The first opening after a login
 * sends requests, and rows are added as the replies arrive; later openings list everything without
 * asking. Tests therefore prepare server answers before the first opening, or change the model
 * after it and open again. Rows are addressed by entry number, which is recovered from the title
 * on the screen.
 */
#include <fmt/format.h>

#include "client/activity/activity.h"
#include "client/atlas/atlas.h"
#include "client/league/league.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/training/training.h"
#include "client/tutorial/tutorial.h"
#include "core/config/arena.h"
#include "core/config/growth.h"
#include "core/constants/events/session.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "tests/support/game/game.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Helper : public SignedIn {
 protected:
  /// The first opening after a login fetches every feature's state; a later one lists everything at once.
  void openAgain() {
    // While initRole is set the fetching is still to come, so the centre is opened once to get it
    // done. That layer, or one left from before, is closed so that a single centre is on show at
    // the end.
    if (client().session.initRole) open(LayerId::Helper);
    if (shown<HelperLayer>()) tap("HelperLayer/btn_close");
    open(LayerId::Helper);
  }

  static ScrollList& list(std::string_view name) { return *sandbox::allShown<ScrollList>(nodeNamed(name)).front(); }
  static std::string titleOf(int entry) { return word("helperWord.plist", fmt::format("enter{}", entry)); }

  // Returns the entry numbers in the order shown, by comparing each visible title with the words
  // for entries 1 to 24. It relies on these titles being different from one another.
  static std::vector<int> entries() {
    std::vector<int> listed;
    for (Node* title : sandbox::allNamed("lab_enter")) {
      for (int entry = 1; entry <= 24; ++entry) {
        if (texts(title).front() == titleOf(entry)) listed.push_back(entry);
      }
    }
    return listed;
  }
  static UILayer& row(int entry) {
    // The position in entries() serves as the row index, so the entry must be listed: for a
    // missing one the index would lie one past the last row.
    const std::vector<int> listed = entries();
    const auto index = static_cast<int>(std::ranges::find(listed, entry) - listed.begin());
    return dynamic_cast<UILayer&>(*list("enter_scroll_bg").getSubNodeByIndex(index));
  }
  static std::string progressOf(int entry) { return texts(row(entry).node("lab_process")).at(0); }
  static bool isEnabled(int entry) { return row(entry).getTouch(row(entry).node("btn_enter"))->getIsEnabled(); }

  /// Brings a row to the top of its list.
  static void scrollTo(ScrollList& owner, const Node& item) { owner.getScrollLayer()->setY(owner.height() - item.y()); }
  // The row is scrolled into the window first, because a tap goes to a place on the screen and a
  // row further down could not be hit.
  void go(int entry) {
    scrollTo(list("enter_scroll_bg"), row(entry));
    tap(row(entry).node("btn_enter"));
    settle();
  }
};

TEST_F(Helper, TheFirstOpeningListsWhatIsKnownAndTheRepliesAddTheRest) {
  model().systemBuff.question = true;
  server.forgetReceived();
  // With the first reply held back, the nine other requests show that none of them waits for it.
  server.hold("arena1.init");
  open(LayerId::Helper);
  EXPECT_THAT(server.receivedCommands(),
              ElementsAre("arena1.init", "tower.getinfo", "pet.getfarm", "lot.getinfo", "risk.getinfo", "sla.getinfo",
                          "que.getpara", "que.getquestion", "lea.getextinfo", "lea.getinfo"));
  server.release("arena1.init");
  settle();
  // Rows stand in the order in which their state became known. Entry 4 comes last because the
  // arena's reply was released last.
  EXPECT_THAT(entries(), ElementsAre(1, 2, 5, 6, 8, 15, 7, 13, 14, 3, 9, 10, 11, 20, 16, 17, 18, 19, 4));

  // Both values count what is left: risk 0 means that all 3 are done, rob 9 that none of the 9 is.
  // The repeated reply and the refresh must update rows, not add any, so the count stays 19.
  receive("risk.getinfo", R"({"info": {"@": "riskInfo", "risk": 0, "rob": 9}})");
  fire(event::refreshHelper, HelperEntry::Wish);
  EXPECT_EQ(entries().size(), 19);
  EXPECT_EQ(progressOf(3), "Done 3/3");
  EXPECT_FALSE(isEnabled(3));
  EXPECT_EQ(progressOf(9), "To do 0/9");

  server.forgetReceived();
  openAgain();
  EXPECT_THAT(server.receivedCommands(), IsEmpty());
  EXPECT_THAT(entries(), IsSupersetOf({21, 22, 23, 24}));
}

TEST_F(Helper, ABeginnerWithoutALeagueSeesOnlyWhatIsOpenToThem) {
  // Gets the fetching out of the way, so that the next opening lists everything from the values
  // set below.
  openAgain();
  setVariables({{"level", 1}, {"leagueid", 0}, {"atlas", 0}});
  model().atlas.maxAtlasId = 0;
  model().systemBuff.question = false;
  openAgain();
  EXPECT_THAT(entries(), ElementsAre(1, 2, 5, 15, 21, 22));
}

TEST_F(Helper, AServantMayFlatterButNotCatch) {
  // The server's answer decides between the two groups: entry 12 appears for a servant, while 10
  // and 11 disappear.
  server.answerNext("sla.getinfo", R"({"@": "enslaved"})");
  open(LayerId::Helper);
  EXPECT_THAT(entries(), AllOf(Contains(12), Not(Contains(10)), Not(Contains(11))));
  EXPECT_EQ(progressOf(12), "To do 0/1");
}

TEST_F(Helper, TheOldArenaCountsTheFightsThatAVipMayStillBuy) {
  model().systemBuff.arena = false;
  g_arena_iBuyTimes = 3;
  // No fight is left and one of the three purchases is used, so two can still be bought: 13 - 2 =
  // 11 count as done.
  server.answerNext("arena.getinfo", R"({"info": {"@": "arenaInfo", "bat": 0, "add": 1}})");
  open(LayerId::Helper);
  EXPECT_EQ(progressOf(4), "To do 11/13");
}

TEST_F(Helper, TheLoginRewardIsCollectedAndItsButtonGoesOff) {
  open(LayerId::Helper);
  go(1);
  EXPECT_FALSE(isEnabled(1));
  EXPECT_EQ(server.received("sys.inlinerwd").size(), 1);
  // The row keeps its title and its button changes its caption; no other text remains in it.
  EXPECT_THAT(texts(&row(1)), ElementsAre(titleOf(1), word("btnWord.plist", "btn_get2")));
}

TEST_F(Helper, EachButtonLeadsToItsFeature) {
  std::string reached;
  for (const int id : {9, 11, 22, 69, 137}) {
    routeTable().replace(static_cast<SceneId>(id), SceneRoute::Build()).start = [&, id] {
      reached = fmt::format("scene {}", id);
      engine::director().replaceScene(make<Scene>());
    };
  }
  for (const int id : {26, 29, 30, 31, 38, 57, 62, 90, 105, 156}) {
    // Returning null opens no pop-up; noting the number is enough for the test.
    routeTable().replace(static_cast<LayerId>(id), [&, id](const RouteArgument&) -> Owned<UILayer> {
      reached = fmt::format("pop-up {}", id);
      return nullptr;
    });
  }
  openAgain();
  // Set after the first opening, so that its replies come before these values and not after them.
  model().systemBuff.arena = true;
  model().training.trainInfo = {};
  model().league.leagueInfo = {.drink = true, .drum = true, .lottery = true, .refine = true, .train = true};

  const std::pair<int, std::string_view> ways[] = {
      {2, "pop-up 105"}, {3, "scene 69"},   {4, "scene 137"},  {5, "scene 9"},    {6, "scene 11"},
      {7, "scene 22"},   {8, "pop-up 57"},  {10, "pop-up 62"}, {13, "pop-up 90"}, {14, "pop-up 38"},
      {16, "pop-up 31"}, {17, "pop-up 26"}, {18, "pop-up 30"}, {19, "pop-up 29"}, {23, "pop-up 156"}};
  for (const auto& [entry, destination] : ways) {
    // Opened anew for each way, because the previous button may have left for another scene.
    openAgain();
    go(entry);
    // The exchange empties the note, so a button that leads nowhere fails here instead of passing
    // on the previous destination.
    EXPECT_EQ(std::exchange(reached, {}), destination) << entry;
  }
}

TEST_F(Helper, AButtonChecksAgainAndAScreenThatIsMissingLeavesTheCentreUsable) {
  Node* home = show(make<Node>());
  openOver(*home, LayerId::Helper);
  EXPECT_FALSE(home->visible());

  // The row was listed while the league's level sufficed. The button must judge by the present
  // level, 1, where 3 is needed.
  model().league.league.lv = 1;
  go(19);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_activity_lv_limit", 3));
  dismiss();
  setVariables({{"level", 2}, {"leagueid", 0}});
  go(19);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_not_member2"));
  dismiss();
  go(14);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "treasure_lv_limit", g_treasure_iReqLevel));
  dismiss();

  // No route is left, while level 75 gets past the level checks. Entry 14 leads to a pop-up and
  // entry 3 to a scene, so both kinds of missing destination are tried. Closing must still bring
  // back the screen beneath.
  routeTable() = {};
  setVariables({{"level", 75}});
  for (const int entry : {14, 3}) go(entry);
  tap("btn_close");
  EXPECT_TRUE(home->visible());
}

TEST_F(Helper, TheTowerOffersAnAttemptWhenNoneIsLeftAndIsEnteredOnceItIsBought) {
  bool entered = false;
  routeTable().replace(SceneId::TrialTower, [&](SceneId) {
    entered = true;
    return make<Scene>();
  });
  // No attempts are left, so the button has to ask about buying one before it enters.
  server.answerNext("tower.getinfo", R"({"info": {"floor": 0, "fcount": 0, "bcount": 0}})");
  open(LayerId::Helper);
  go(7);
  EXPECT_FALSE(entered);
  confirm();
  settle();
  EXPECT_TRUE(entered);
}

TEST_F(Helper, TheQuizIsReachedThroughTheActivities) {
  model().systemBuff.question = true;
  open(LayerId::Helper);
  go(20);
  EXPECT_EQ(server.received("act.getlist").size(), 1);
  // The quiz has no screen of its own here: the activities are asked for, with type 103 as the one
  // to show first.
  EXPECT_EQ(client().activity.iDefaultType, 103);
}

TEST_F(Helper, AQuestionKeepsItsNumberWhenThoseAboutStarsAreLeftOut) {
  // One level below the requirement, which removes the questions about stars from the list.
  setVariables({{"level", g_star_iReqLevel - 1}});
  open(LayerId::Helper);
  ScrollList& questions = list("faq_scroll_bg");
  ASSERT_EQ(questions.getSubNodeCount(), 14);
  // Index 13 is the fourteenth row, yet it must open question 15: the number belongs to the
  // question and does not close up when an earlier one is left out.
  scrollTo(questions, *questions.getSubNodeByIndex(13));
  tap(questions.getSubNodeByIndex(13)->children().front());
  EXPECT_THAT(texts(waitFor<ContentLayer>()), Contains(word("helperWord.plist", "faq15_content_a0")));
}

TEST_F(Helper, AnArticleThatAnotherScreenAskedForOpensOnce) {
  // The article is passed as the opening's argument. It is used up by this opening, so the next
  // one must not show it again.
  open(LayerId::Helper, FaqQuestion{6});
  wait(1);
  EXPECT_THAT(texts(shown<ContentLayer>()), Contains(word("helperWord.plist", "faq6_content_a7")));
  tap("ContentLayer/btn_close");
  openAgain();
  EXPECT_FALSE(shown<ContentLayer>());
}

TEST_F(Helper, EveryQuestionInThePackHasItsAnswer) {
  // Goes by the list of articles itself, so an article added to either kind is checked without
  // changing the test.
  for (const ArticleKind kind : {ArticleKind::Guide, ArticleKind::Faq}) {
    for (const HelperArticle& article : listArticles(kind)) {
      EXPECT_THAT(readArticle(kind, article.number), AllOf(Not(IsEmpty()), Not(Contains("")))) << article.title;
    }
  }
}

}  // namespace
