/*
 * Plays the risk run and its pop-ups against the practice server: the run with its clock and
 * boosts, the choice of a ride, the robbing of a runner and the boost queue. One base fixture
 * opens the run, and a derived one for each pop-up feeds the answers that the pop-up needs. Tests
 * then press buttons, push server messages or let time pass, and compare labels, pictures, touch
 * areas and sent requests. Answers queued for a request must be set before the step that sends it,
 * while received messages arrive unasked.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_layer.h"
#include "client/risk/risk.h"
#include "core/config/config_store.h"
#include "core/item_names.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/risk/risk_boost_queue_layer.h"
#include "screens/adventure/risk/risk_detail_layer.h"
#include "screens/adventure/risk/risk_layer.h"
#include "screens/adventure/risk/risk_rob_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/figure_paths.h"
#include "ui/prompt/pop_menu_layer.h"

namespace {

/// The veteran (level 75, VIP 7) on the risk run of the practice server, where nobody boosts until the player does.
class Risk : public ByHand {
 protected:
  // Without an argument the practice server answers with its own run; otherwise the given text
  // replaces its next answer and so must be queued before the screen opens.
  void openRun(std::string_view enter = {}) {
    if (!enter.empty()) server.answerNext("risk.enter", enter);
    open(SceneId::Risk);
  }
  template <class Screen = RiskLayer>
  static bool isEnabled(std::string_view name) {
    // A node without a touch area counts as disabled, so the caller need not tell the two apart.
    const TouchRect* area = shown<Screen>()->getTouch(shown<Screen>()->template node(name));
    return area && area->getIsEnabled();
  }
  template <class Screen>
  static std::string pictureOf(std::string_view name) {
    // The screen must be open and hold a sprite of that name; only a sprite without a texture is
    // answered with an empty text.
    const auto* sprite = shown<Screen>()->template node<Sprite>(name);
    return sprite->frame().texture ? sprite->frame().texture->name() : "";
  }
  // Null stands for no boost under way, which the tests use to see the bar come and go. The bar
  // has no name to look it up by here, so the first one found under the run is taken.
  static Progress* boostBar() {
    const auto bars = sandbox::allShown<Progress>(shown<RiskLayer>());
    return bars.empty() ? nullptr : bars.front();
  }
  void tapText(std::string_view text) {
    const auto labels = sandbox::allShown<Label>();
    // Searched from the end, so that of several labels with the same text the last listed is
    // tapped, such as a menu's entry rather than a label listed before it.
    const auto found =
        std::find_if(labels.rbegin(), labels.rend(), [&](Label* label) { return label->text() == text; });
    // A failed assertion leaves this helper only; the calling test goes on after it.
    ASSERT_NE(found, labels.rend()) << text;
    tap(*found);
    settle();
  }
};

TEST_F(Risk, TheStartComesBackWhenTheRunEndsOnTheClock) {
  openRun(R"({"info": {"@": "riskInfo", "riskcd": 60}, "list": "@riskRunners"})");
  EXPECT_TRUE(isShown("lab_risk_time"));
  EXPECT_TRUE(isShown("btn_speedup"));
  EXPECT_FALSE(isShown("btn_risk_word"));
  EXPECT_FALSE(isEnabled("btn_risk"));

  // One second past the 60 of the cooldown. The test pushes nothing meanwhile, so the screen's own
  // countdown has to bring the start back.
  wait(61);
  EXPECT_FALSE(isShown("risk_time_bg"));
  EXPECT_FALSE(isShown("btn_speedup"));
  EXPECT_TRUE(isShown("btn_risk_word"));
  EXPECT_TRUE(isEnabled("btn_risk"));
}

TEST_F(Risk, NoRunsLeftGreysTheStart) {
  openRun(R"({"info": {"@": "riskInfo", "risk": 0}, "list": "@riskRunners"})");
  EXPECT_FALSE(isEnabled("btn_risk"));
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_risk")));
  // The grey button is pressed as well, since the look alone does not prove that the ride's pop-up
  // stays shut.
  press("btn_risk");
  EXPECT_FALSE(shown<RiskDetailLayer>());
}

TEST_F(Risk, ThePushedBoostRunsDownFromItsArrivalAcrossARefresh) {
  openRun(R"({"info": "@riskInfo", "list": "@riskRunners"})");
  EXPECT_FALSE(boostBar());
  // The bar shows the time left as a share of a whole boost of 1800 s, so 900 s stand at 50.
  receive("rec.getsumuser", R"({"time": 900, "users": [{"uid": 3002, "name": "Corvin"}]})");
  ASSERT_TRUE(boostBar());
  EXPECT_NEAR(boostBar()->percentage(), 50, 0.1);
  EXPECT_EQ(textOf("lab_callname"), word("riskWord.plist", "risk_12") + " Corvin");
  // No bonus for one booster has been told: the plain one.
  EXPECT_EQ(textOf("lab_boost_reward"), word("riskWord.plist", "risk_13", 20));

  wait(300);
  // The start of a run says nothing of the boost, and the bar goes on from where it is.
  receive("risk.start");
  ASSERT_TRUE(boostBar());
  // 900 - 300 leaves 600 of 1800 s, about 33.3. A bar set back by the message to the pushed 900 s
  // would show 50 again.
  EXPECT_NEAR(boostBar()->percentage(), 600 * 100.f / 1800, 0.1);
  // Just past the 600 s that are left: the bar and its layer go, and boosting is possible again.
  wait(601);
  EXPECT_FALSE(boostBar());
  EXPECT_FALSE(isShown("layer_boost"));
  EXPECT_TRUE(isEnabled("btn_boost"));
}

TEST_F(Risk, EachOfTheFirstThreeBoostersIsNamed) {
  openRun();
  const std::vector<std::string_view> names{"Corvin", "Brynja", "Dagny", "Eirik"};
  // Each pass pushes a list longer by one on the same open screen, so labels have to appear as the
  // list grows. The fourth booster gets no label, and the third label must keep its name.
  for (std::size_t count = 1; count <= names.size(); ++count) {
    std::string users;
    for (std::size_t i = 0; i < count; ++i) {
      // A comma goes before each entry but the first; the doubled braces are how fmt writes single
      // ones.
      users += fmt::format(R"({}{{"uid": {}, "name": "{}"}})", i == 0 ? "" : ",", 3002 + i, names[i]);
    }
    receive("rec.getsumuser", fmt::format(R"({{"time": 600, "users": [{}]}})", users));
    EXPECT_EQ(isShown("lab_callname1"), count >= 2) << count;
    EXPECT_EQ(isShown("lab_callname2"), count >= 3) << count;
    if (count >= 3) EXPECT_EQ(textOf("lab_callname2"), "Dagny");
    // Several boosters share the queue's button.
    EXPECT_TRUE(isShown("btn_boostqueue"));
    EXPECT_TRUE(isEnabled("btn_boost"));
  }
}

TEST_F(Risk, AConfigurationWithoutRakeOrBoostLengthShowsZeroAndAnEmptyBar) {
  // Both values are set to zero before the run opens. A boost length of zero leaves nothing to
  // divide the remaining time by, so the bar has to cope without it.
  DataBase::saveValueInPriceFile("rake", 0, "risk");
  DataBase::saveValueInPriceFile("btime", 0, "risk");
  openRun(R"({"info": "@riskInfo", "list": "@riskRunners", "params": {"boost": 800}})");
  press("btn_boost");
  // The last value is the rake, 0 here and 10 with the usual configuration.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_3", 800, 50, 0));
  clearPrompts();

  receive("rec.getsumuser", R"({"time": 600, "users": [{"uid": 3002, "name": "Corvin"}]})");
  ASSERT_TRUE(boostBar());
  EXPECT_EQ(boostBar()->percentage(), 0);
  // The boost still ends on its own time, 600 s, even though its bar stood at zero throughout.
  wait(601);
  EXPECT_FALSE(boostBar());
}

TEST_F(Risk, ABoostIsConfirmedAtItsPriceAndSentOnlyWithTheDiamonds) {
  openRun(R"({"info": "@riskInfo", "list": "@riskRunners", "params": {"boost": 800}})");
  press("btn_boost");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_3", 800, 50, 10));
  // 100 diamonds do not cover the price of 800, so agreeing must send nothing. The 8800 set
  // further down pay for both boosts.
  setVariables({{"diamond", 100}});
  agree();
  EXPECT_EQ(sent("risk.boost"), 0u);
  clearPrompts();

  setVariables({{"diamond", 8800}});
  press("btn_boost");
  agree();
  EXPECT_EQ(sent("risk.boost"), 1u);
  ASSERT_TRUE(boostBar());
  // Another boost joins the practice server's, and the button now leads to the queue.
  EXPECT_TRUE(isShown("lab_callname1"));
  press("btn_boost");
  // With the player's own boost running, the same button asks a different question, and agreeing
  // both sends the request and opens the queue.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_queue", 800));
  agree();
  EXPECT_EQ(sent("risk.boost"), 2u);
  EXPECT_TRUE(waitFor<RiskBoostQueueLayer>());
}

TEST_F(Risk, ATappedRunnerIsLookedAtAndOffersTheRobbery) {
  openRun();
  const auto figures = nodeNamed("layer_user")->children();
  ASSERT_EQ(figures.size(), 8u);
  // Figures stand in the order of the list and the ids count up from 3001, so the eighth is 3008.
  tap(figures.back());
  settle();
  EXPECT_EQ(lastRequest("risk.chkuser").getOr<int>("uid"), 3008);
  EXPECT_TRUE(waitFor<RiskRobLayer>());
  EXPECT_EQ(textOf("lab_name"), "Morgana");
}

// The runners' looks come only with the answer: the frame that hears it places none of them, and the next places them
// all from sheets that the parsing thread read meanwhile.
TEST_F(Risk, NewRunnersArePlacedInTheFrameAfterTheAnswer) {
  openRun();
  const auto runners = [] { return nodeNamed("layer_user")->children().size(); };
  const std::size_t before = runners();
  constexpr int newLook = 23;
  // The run must not start with three runners, or the counts below could not tell the old figures
  // from the new.
  ASSERT_NE(before, 3u);
  // The look must be unread at the start; otherwise finding it read at the end would prove
  // nothing.
  ASSERT_FALSE(Utility::hasCoatImages(1, newLook));
  // Makes three runners from one pattern, alike but for their ids, all with the look that is not
  // yet read.
  server.push("risk.getusers", R"({"list": {"#": 3, "each": {"id": "$3001 + i", "icon": 23, "ride": 2}}})");
  frames(1);
  // After this frame the client already knows the three runners while the screen still shows the
  // old figures: data and nodes change one frame apart.
  EXPECT_EQ(client().risk.riskUsers.size(), 3u);
  EXPECT_EQ(runners(), before);
  EXPECT_FALSE(Utility::hasCoatImages(1, newLook));
  frames(1);
  EXPECT_EQ(runners(), 3u);
  EXPECT_TRUE(Utility::hasCoatImages(1, newLook));
}

TEST_F(Risk, MoreRunnersThanCellsPlaceNone) {
  // The list is placed whole or not at all: too many runners leave the layer empty instead of
  // filling the cells with the first of them.
  openRun(R"({"info": "@riskInfo", "list": {"#": 134, "each": {"id": "$3001 + i", "icon": 6, "ride": 1}}})");
  EXPECT_TRUE(nodeNamed("layer_user")->children().empty());
}

TEST_F(Risk, TheRunOpensAtNightAsLastSeen) {
  // Saved before the run opens, because the screen takes the time of day from there when it comes
  // up.
  DataBase::saveIsNight(true);
  openRun();
  wait(0.1);
  EXPECT_EQ(pictureOf<RiskLayer>("layer_cloud1_0"), "images/xiulian/YUN2.png");
  EXPECT_EQ(pictureOf<RiskLayer>("cloud0"), "images/xiulian/x-yun1-1.png");
  EXPECT_EQ(pictureOf<RiskLayer>("boost_light"), "images/xiulian/x-14-1.png");
  // Night is complete from the start and not faded in: after 0.1 s the background is fully opaque
  // and the stones stand at half brightness.
  EXPECT_EQ(nodeNamed("night_bg")->opacity(), 255);
  EXPECT_EQ(nodeNamed("stone0")->color(), (Color{128, 128, 128}));
}

// The ride before a run

class RiskDetail : public Risk {
 protected:
  // The text is spliced in after a comma, so it has to be one or more JSON members without braces,
  // such as "ride": 2. They replace fields of the stored riskInfo. The prices are fixed here, and
  // the tests below work out their expected costs from them. The start must be enabled, as
  // pressing it is what opens the pop-up.
  void openDetail(std::string_view info) {
    openRun(fmt::format(R"({{"info": {{"@": "riskInfo", {}}}, "list": "@riskRunners",
                            "params": {{"gold": 300, "summon": 120, "refresh": 10, "refadd": 2, "refmax": 20,
                                        "bless": 0, "bladd": 5}}, "tune": "@riskCards"}})",
                        info));
    press("btn_risk");
    ASSERT_TRUE(shown<RiskDetailLayer>());
  }
};

TEST_F(RiskDetail, TheChosenRideShowsItsLengthAndReward) {
  openDetail(R"("ride": 2, "bless": 3)");
  // x-8 marks the chosen ride and x-9 one that is not chosen; the names below follow the same rule
  // by turning grey.
  EXPECT_EQ(pictureOf<RiskDetailLayer>("ride_bg2"), "images/xiulian/x-8.png");
  EXPECT_EQ(pictureOf<RiskDetailLayer>("ride_bg1"), "images/xiulian/x-9.png");
  const std::vector<std::string> shown = texts(nodeNamed("icon0")->parent());
  // 1200 s; 75 x 3 x 300 gold; 3 x 20 repute; 3 blessings.
  for (const std::string& expected :
       {"20 " + word("riskWord.plist", "risk_9"), std::string("67500"), std::string("60"), std::string("30%")}) {
    // Each text only has to occur somewhere beside the icons; neither its place nor its order is
    // checked.
    EXPECT_NE(std::ranges::find(shown, expected), shown.end()) << expected;
  }
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("bg_name1")));
  EXPECT_FALSE(Utility::isSpriteGray(nodeNamed("bg_name2")));
}

TEST_F(RiskDetail, TheBestRideOffersNeitherRefreshNorSummonEvenWithACard) {
  // Rides count from 0, so 4 is the last of the five and there is nothing better to refresh or
  // summon. The cards come with the answer that the fixture queues.
  openDetail(R"("ride": 4)");
  EXPECT_FALSE(isShown("btn_call"));
  EXPECT_FALSE(isEnabled<RiskDetailLayer>("btn_refresh_ride"));
}

TEST_F(RiskDetail, ARideOutsideTheFiveLeavesTheShownOne) {
  openDetail(R"("ride": 1)");
  // -1 and 5 lie just outside the valid 0 to 4. Neither may move the mark away from ride 1.
  receive("risk.bless", R"({"info": {"ride": -1}})");
  receive("risk.bless", R"({"info": {"ride": 5}})");
  EXPECT_EQ(pictureOf<RiskDetailLayer>("ride_bg1"), "images/xiulian/x-8.png");
}

TEST_F(RiskDetail, BlessingsAreConfirmedUntilTheyCostNothingOrReachTheMost) {
  openDetail(R"("bless": 0)");
  // The first costs nothing here.
  press("btn_bless");
  EXPECT_EQ(sent("risk.bless"), 1u);
  // The price is the base 0 plus 5 for each blessing already given: 0 for the first, which goes
  // out unasked, and 5 for the second, which is confirmed.
  press("btn_bless");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_0", 5));
  clearPrompts();

  // Five blessings are the most, and the button goes grey and dead.
  receive("risk.bless", R"({"info": {"bless": 5}})");
  EXPECT_FALSE(isEnabled<RiskDetailLayer>("btn_bless"));
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_bless")));
}

TEST_F(RiskDetail, ARefreshAndASummonSpendACardBeforeDiamonds) {
  openDetail(R"("ride": 1, "refresh": 4)");
  press("btn_refresh_ride");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "use_card", Utility::getItemName(10032)));
  clearPrompts();
  // Takes both cards away, so the next two prompts have to name diamonds: 120 for a summon, and
  // the growing price for a refresh.
  receive("risk.explore", R"({"info": {"ride": 2}, "tune": {"risk1": 0, "risk2": 0}})");
  press("btn_call");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_2", 120));
  clearPrompts();
  press("btn_refresh_ride");
  // 10 + 4 x 2, below the cap of 20.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_1", 18));
  agree();
  // Only the last prompt was agreed to. The ones cleared before it must have sent nothing, or the
  // count would be higher.
  EXPECT_EQ(sent("risk.explore"), 1u);
}

TEST_F(RiskDetail, TheStartSetsOutAndCloses) {
  openDetail(R"("ride": 1)");
  // The run and the pop-up each have a button of this name; with the pop-up open, this press
  // reaches the pop-up's own.
  press("btn_risk");
  EXPECT_EQ(sent("risk.start"), 1u);
  EXPECT_FALSE(shown<RiskDetailLayer>());
  EXPECT_TRUE(isShown("lab_risk_time"));
}

// Robbing a runner

class RiskRob : public Risk {
 protected:
  // Both texts are JSON members without braces. The player's robberies are told first, then the
  // runner, whose pushed answer opens the pop-up without a tap on a figure.
  void openRob(std::string_view info, std::string_view runner = R"("id": 3005)") {
    openRun();
    receive("risk.getinfo", fmt::format(R"({{"info": {{{}}}}})", info));
    receive("risk.chkuser", fmt::format(R"({{"info": {{"name": "Morgana", "lv": 68, "icon": 8, "ride": 2, "robbed": 1,
                                                   "gold": 6100, "repu": 12, {}}}}})",
                                        runner));
    ASSERT_TRUE(waitFor<RiskRobLayer>());
  }
};

TEST_F(RiskRob, TheLimitsAreToldBeforeAnyRequest) {
  struct Case {
    const char* info;
    const char* banner;
  };
  // No robberies left is told even during a cooldown.
  for (const Case& each :
       {Case{R"("rob": 0, "robcd": 600)", "risk_rob_count"}, Case{R"("rob": 2, "robcd": 600)", "risk_rob_cd"}}) {
    openRob(each.info);
    press("btn_rob");
    EXPECT_EQ(shownBanner(), word("infoWord.plist", each.banner)) << each.info;
    clearPrompts();
    // The pop-up is closed so that the next pass opens a fresh one with its own limits.
    press("btn_close");
  }
  // Checked after both passes: neither limit may let a request through.
  EXPECT_EQ(sent("risk.rob"), 0u);
}

TEST_F(RiskRob, ARobberyFightsAndComesBackToTheRun) {
  openRob(R"("rob": 2, "robcd": 0)");
  EXPECT_EQ(texts(nodeNamed("bg_times")), std::vector<std::string>{"1/2"});
  press("btn_rob");
  EXPECT_EQ(lastRequest("risk.rob").getOr<int>("uid"), 3005);
  ASSERT_TRUE(fightThrough());
  EXPECT_TRUE(waitFor<RiskLayer>());
}

TEST_F(RiskRob, ThePlayersOwnFigureCannotBeRobbed) {
  // The runner carries the player's own id, which is the one thing that sets this case apart from
  // a runner who can be robbed.
  openRob(R"("rob": 2)", R"("id": "$me.dbid")");
  EXPECT_FALSE(isEnabled<RiskRobLayer>("btn_rob"));
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_rob")));
}

// The boost queue

class RiskQueue : public Risk {
 protected:
  // The argument is a whole JSON array of the opened places. The answer is queued before the
  // pop-up opens, since opening it sends the request. Its single user fills the first of the
  // places for the next boosters.
  void openQueue(std::string_view sums) {
    openRun();
    server.answerNext("risk.getsummon", fmt::format(R"({{"cnt": 2, "sums": {}, "users": [{{"id": 3001, "name": "Brynja",
                                                      "icon": 6}}]}})",
                                                    sums));
    open(LayerId::RiskBoostQueue);
  }
};

TEST_F(RiskQueue, WithoutPlacesTheFirstIsToOpenAndTheRestLocked) {
  openQueue("[]");
  // Three pictures tell the states of a place apart: x_zhao1 open, x_zhao2 next to open, x_zhao3
  // locked. Only a locked one takes no touch.
  EXPECT_EQ(pictureOf<RiskBoostQueueLayer>("time1"), "images/xiulian/x_zhao2.png");
  for (int i = 2; i <= 9; ++i) {
    EXPECT_EQ(pictureOf<RiskBoostQueueLayer>(fmt::format("time{}", i)), "images/xiulian/x_zhao3.png") << i;
    EXPECT_FALSE(isEnabled<RiskBoostQueueLayer>(fmt::format("time{}", i))) << i;
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(texts(nodeNamed(fmt::format("price{}", i))), std::vector{word("riskWord.plist", "no_use")}) << i;
  }
  // Only the first of the three places for the next boosters is filled.
  EXPECT_FALSE(nodeNamed("pos1")->children().empty());
  EXPECT_TRUE(nodeNamed("pos2")->children().empty());
  EXPECT_FALSE(client().risk.riskBoostQueue.showsSlots);
  // The queue came after the pop-up opened; its loader had read the places' looks, the marks and the digits.
  std::vector<Node*> parts{nodeNamed("icon_dia"), nodeNamed("name_bg1")};
  for (int i = 1; i <= 9; ++i) parts.push_back(nodeNamed(fmt::format("time{}", i)));
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::RiskBoostQueue, parts);
  // Without this lower bound the next check would also hold if no pictures had been looked at.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(2u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());

  press("time1");
  ASSERT_TRUE(shown<PopMenuLayer>());
  // Opening a place takes three steps: the menu entry, the confirmation of its price, then the
  // request. The answer changes the picture from x_zhao2 to x_zhao1.
  tapText(word("btnWord.plist", "btn_open"));
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "risk_openqueue", 800));
  agree();
  EXPECT_EQ(sent("risk.opensum"), 1u);
  EXPECT_EQ(pictureOf<RiskBoostQueueLayer>("time1"), "images/xiulian/x_zhao1.png");
  EXPECT_TRUE(client().risk.riskBoostQueue.showsSlots);
}

TEST_F(RiskQueue, EveryOpenPlaceTakesEitherBidAndNoneOpens) {
  std::string sums;
  // Fills all nine places, which leaves none to open, so the menu may offer bids alone.
  for (int i = 1; i <= 9; ++i) sums += fmt::format(R"({}{{"id": {}, "dia": 800}})", i == 1 ? "" : ",", i);
  openQueue("[" + sums + "]");
  press("time9");
  ASSERT_TRUE(shown<PopMenuLayer>());
  const std::vector<std::string> items = texts(shown<PopMenuLayer>());
  // Compared as a whole list, so an extra entry for opening a place would fail too.
  EXPECT_EQ(items,
            (std::vector{word("btnWord.plist", "btn_add_dia", 100), word("btnWord.plist", "btn_add_dia", 1000)}));
  tapText(word("btnWord.plist", "btn_add_dia", 1000));
  EXPECT_EQ(lastRequest("risk.adddia").getOr<int>("id"), 9);
  EXPECT_EQ(lastRequest("risk.adddia").getOr<int>("dia"), 1000);
}

TEST_F(RiskQueue, ABidIsCheckedHereAndARefusalTold) {
  // The open place has id 4 but stands first in the queue: time1 is open, time2 can be opened and
  // time3 is locked.
  openQueue(R"([{"id": 4, "dia": 800}])");
  // A locked place opens no menu.
  press("time3");
  EXPECT_FALSE(shown<PopMenuLayer>());

  // 500 diamonds fall short of the bid of 1000, which is stopped before any request, but cover the
  // later bid of 100, which reaches the server and is refused there.
  setVariables({{"diamond", 500}});
  press("time1");
  tapText(word("btnWord.plist", "btn_add_dia", 1000));
  EXPECT_FALSE(shownWarning().empty());
  EXPECT_EQ(sent("risk.adddia"), 0u);
  clearPrompts();

  server.answerNext("risk.adddia", {{"ret", 12}});
  press("time1");
  tapText(word("btnWord.plist", "btn_add_dia", 100));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "risk_queue_no_exist"));
}

}  // namespace

namespace {

// The practice server counts the day's runs and charges a boost.
TEST_F(RiskDetail, ARunTakesOneOfTheDaysRunsForGood) {
  openRun();
  const std::string before = textOf("lab_risk_times");
  press("btn_risk");
  // The first press opens the choice of a ride, the second sets out.
  press("btn_risk");
  // Opened anew, so that the count comes from the server's answer and not from what the screen had
  // changed by itself.
  open(SceneId::Risk);
  EXPECT_EQ(before.back(), '3');
  EXPECT_EQ(textOf("lab_risk_times").back(), '2');
}

TEST_F(Risk, ABoostSpendsItsPrice) {
  openRun();
  // Measured as a difference, which keeps the test free of how many diamonds the player starts
  // with.
  const int diamonds = client().getMyIntVar("diamond");
  press("btn_boost");
  agree();
  EXPECT_EQ(diamonds - client().getMyIntVar("diamond"), 800);
}

}  // namespace
