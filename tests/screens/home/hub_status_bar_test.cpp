/*
 * Checks the bar on the home screen: its labels and fills against the player's variables, and its
 * buttons against what the server and the model allow. A test changes a variable or delivers a
 * server message, lets time pass where needed, and then reads the nodes or counts the requests
 * that reached the server. Where the model is changed directly, an event, a short wait or a fresh
 * visit to home makes the bar take it up.
 */
#include "client/player/player.h"
#include "client/session/session.h"
#include "client/shop/shop.h"
#include "core/config/system.h"
#include "core/constants/events/session.h"
#include "screens/home/hub/home_ui_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "tests/screens/home/hub_fixture.h"
#include "ui/prompt/simple_info_layer.h"
#include "ui/router/router.h"
#include "widgets/gift_reward_layer.h"

#include <algorithm>
#include <vector>

namespace {

using testing::Contains;

class HubStatusBar : public HubTest {
 protected:
  static UILayer& bar() { return *home().statusBar(); }
  // The share of the whole picture that is shown: 0 is an empty bar and 1 a full one.
  static float fillOf(std::string_view name) {
    const Sprite* fill = bar().node<Sprite>(name);
    return fill->width() / fill->texture()->size().width;
  }
};

// Home builds its status bar and its animations in the frames after its layout, and is shown only once they are in.
TEST_F(HubStatusBar, ComesWithHomeFromItsFirstShownFrame) {
  // The handle turns false once the old home is gone, so the wait below cannot be satisfied by the
  // screen that was already there.
  const Handle<HomeLayer> before = &home();
  openScene(SceneId::Home);
  ASSERT_TRUE(waitUntil([&] {
    const Scene* shown = engine::director().shownScene();
    const auto screens = shown ? shown->children() : std::vector<Node*>{};
    return !before && std::ranges::any_of(screens, [](Node* each) { return dynamic_cast<HomeLayer*>(each); });
  }));
  HomeLayer* shown = nullptr;
  for (Node* each : engine::director().shownScene()->children()) shown = shown ? shown : dynamic_cast<HomeLayer*>(each);
  ASSERT_NE(shown->statusBar(), nullptr);
  EXPECT_EQ(HomeLayer::current(), shown);
  EXPECT_NE(shown->statusBar()->find("lab_name"), nullptr);
}

TEST_F(HubStatusBar, FollowsThePlayersVariables) {
  setVariables({{"level", 2}, {"exp", 23}, {"hp", 250}, {"gold", 77}, {"diamond", 9}, {"nickname", "Runa"}});
  EXPECT_EQ(textOf("lab_name"), "Runa");
  EXPECT_EQ(textOf("icon_gold"), "77");
  EXPECT_EQ(textOf("icon_dia"), "9");
  // 23 of 115 is the 0.2 of the fill below. Energy may exceed its maximum in the text, 250/200,
  // while its fill stops at 1.
  EXPECT_EQ(textOf("lab_exp"), "23/115");
  EXPECT_NEAR(fillOf("bar_exp"), 0.2, 0.01);
  EXPECT_EQ(textOf("lab_eng"), "250/200");
  EXPECT_EQ(fillOf("bar_eng"), 1);

  setVariables({{"level", 500}});
  // A level beyond the table is held to entry 88, and a negative one needs 0 experience. Neither
  // may index outside the table.
  EXPECT_EQ(textOf("lab_exp"), fmt::format("23/{}", g_role_vExp[88]));
  setVariables({{"level", -3}, {"hp", -1}});
  EXPECT_EQ(textOf("lab_exp"), "23/0");
  EXPECT_EQ(fillOf("bar_eng"), 0);
}

TEST_F(HubStatusBar, TheClockRunsInTheServersZone) {
  g_server_timezone = 8;
  receive("sys.getbuff", R"({"time": "$today + 1h"})");
  wait(5);
  // Five seconds after one o'clock; the pattern leaves room for one second more.
  EXPECT_THAT(textOf("time_zone"), testing::MatchesRegex("01:00:0[56]"));
}

TEST_F(HubStatusBar, TheFunctionBarUnfoldsOnceForTwoQuickTapsAndTakesTheCountsAlong) {
  const Point corner = nodeNamed("btn_functions")->position();
  const float chatRest = shown<HomeTalkLayer>()->y();
  const int news = std::stoi(textOf("btn_functions"));
  EXPECT_FALSE(bar().getTouch(bar().node("btn_bag"))->touchable());

  tap("btn_functions");
  // The second opening comes 0.2 s after the first tap. If the movement ran twice, the exact
  // offsets below would not hold.
  wait(0.2);
  unfold();
  EXPECT_EQ(nodeNamed("btn_bag")->position(), corner - Point(90, 0));
  EXPECT_EQ(nodeNamed("btn_sys")->position(), corner + Point(0, 84));
  EXPECT_EQ(shown<HomeTalkLayer>()->y(), chatRest - 100);
  EXPECT_EQ(textOf("btn_functions"), "");
  // Folded, btn_functions carries the sum of the counts; unfolded, the sum is split between
  // btn_email and btn_friend and its own label is empty.
  EXPECT_EQ(std::stoi(textOf("btn_email")) + std::stoi(textOf("btn_friend")), news);

  tap("btn_functions");
  wait(0.4);
  EXPECT_EQ(nodeNamed("btn_bag")->opacity(), 0);
  EXPECT_EQ(shown<HomeTalkLayer>()->y(), chatRest);
  receive("rec.budmsg");
  EXPECT_EQ(textOf("btn_functions"), std::to_string(news + 1));
  EXPECT_EQ(textOf("btn_email"), "");
}

TEST_F(HubStatusBar, WithoutPurchasesTheRemainingIconsCloseRanks) {
  // Taken before home is built again, as the place that the first remaining icon has to move up
  // to.
  const Point first = nodeNamed("btn_heros")->position();
  model().session.chargeEnabled = false;
  comeHome();
  for (const char* paid : {"btn_heros", "btn_exgold", "btn_helper", "btn_activity", "btn_buyeng", "flag_vip"}) {
    EXPECT_FALSE(isShown(paid)) << paid;
  }
  EXPECT_EQ(nodeNamed("btn_getreward")->position(), first);
}

TEST_F(HubStatusBar, TheGiftPanelOpensOnceAndGoesWithTheLastGift) {
  tap("btn_getreward");
  tap("btn_getreward");
  // Two quick taps may leave the panel open or shut. A third opens it in the second case, and then
  // there must be exactly one.
  if (!shown<GiftRewardLayer>()) tap("btn_getreward");
  EXPECT_EQ(sandbox::allShown<GiftRewardLayer>().size(), 1u);

  model().shop.giftLists.clear();
  fire(event::homeInfo);
  EXPECT_EQ(shown<GiftRewardLayer>(), nullptr);
  EXPECT_FALSE(isShown("btn_getreward"));
}

TEST_F(HubStatusBar, TheFreeMealWaitsForRoomAndForItsCountdown) {
  // 200 is the full amount, so the meal is refused; at 199 there is room for it.
  setVariables({{"hp", 200}});
  tap("btn_energygift");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "get_loginEng_full"));
  dismiss();
  EXPECT_FALSE(isShown("engcd_bg"));

  setVariables({{"hp", 199}});
  tap("btn_energygift");
  settle();
  wait(2);
  EXPECT_THAT(textOf("lab_eng_cd"), testing::StartsWith("03:59:5"));
  tap("btn_energygift");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "loginEng_cd"));
  // Three taps but one request: the refusals for full energy and for the running countdown never
  // reach the server.
  EXPECT_EQ(server.received("sys.givehp").size(), 1u);
}

TEST_F(HubStatusBar, PurchasesAreConfirmedAndOnceUsedUpLeadToTheVipScreen) {
  tap("btn_getdia");
  confirm();
  settle();
  EXPECT_EQ(server.received("sys.loginrwd").size(), 1u);
  EXPECT_FALSE(isShown("btn_getdia"));
  clearPrompts();

  tap("btn_buyeng");
  confirm();
  settle();
  EXPECT_EQ(server.received("sys.buyhp").size(), 1u);
  clearPrompts();

  // Counts of 99 stand for purchases that are used up. Each button then warns in its own words,
  // and confirming the warning leads on to the same popup.
  model().player.systemInfo = {.energyBought = 99, .goldExchanges = 99};
  wait(0.3);
  for (const auto& [button, key] : {std::pair{"btn_buyeng", "no_times"}, {"btn_exgold", "exgold_no_times"}}) {
    tap(button);
    EXPECT_EQ(shownWarning(), word("warningWord.plist", key));
    confirm();
    EXPECT_EQ(opened(), "popup 93 over home");
  }
}

TEST_F(HubStatusBar, NewSwitchesReplaceWhatTheLastOnesShowed) {
  constexpr std::string_view festival = R"({"exp": true, "ym": true, "riskboost": true, "client": {"teamtour": true},
      "leader": {"uid": 1, "icon": 6, "name": "Leif"}, "cham": {"uid": 2, "icon": 6, "name": "Maren"},
      "teamcham": {"uid": 3, "icon": 6, "name": "Nyle"}})";
  receive("sys.getbuff", festival);
  const auto nodes = sandbox::visibleNodes().size();
  const auto areas = bar().touchAreas().size();
  // The same message again must replace what the first one built. Leftovers would raise the count
  // of nodes or of touch areas.
  receive("sys.getbuff", festival);
  EXPECT_EQ(sandbox::visibleNodes().size(), nodes);
  EXPECT_EQ(bar().touchAreas().size(), areas);
  EXPECT_THAT(texts(nodeNamed("btn_arena")), testing::ElementsAre("Leif"));
  EXPECT_THAT(texts(nodeNamed("btn_worldwar")), testing::ElementsAre("Nyle", "Maren"));

  // The point is taken before the first tap and the second tap is aimed from it, 120 to the right,
  // whatever has opened in between.
  const Point firstBuff = sandbox::aimAt(*nodeNamed("buff0"));
  tap(firstBuff);
  tap(firstBuff + Point{120, 0});
  ASSERT_EQ(sandbox::allShown<SimpleInfoLayer>().size(), 1u);
  EXPECT_THAT(texts(), Contains(word("homeWord.plist", "buff5")));
}

TEST_F(HubStatusBar, TheQuestButtonCountsAFinishedTaskAndGoesAfterTheLast) {
  EXPECT_EQ(textOf("btn_maintask"), "");
  receive("task.finish", R"({"fin": true})");
  EXPECT_EQ(textOf("btn_maintask"), "1");
  receive("task.reward", "{}");
  EXPECT_FALSE(isShown("btn_maintask"));
  comeHome();
  // Home has been entered again with no task left, yet the whole test counts a single request.
  EXPECT_EQ(server.received("task.init").size(), 1u);
}

}  // namespace
