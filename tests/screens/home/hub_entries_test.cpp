/*
 * Checks where the home screen's buildings, buttons and greetings lead, and when they lead
 * nowhere. HubTest replaces the routes with ones that only note the request, so a test taps or
 * calls enter() and compares the text from opened(), which settles first and then empties the
 * notes. Levels come from setVariables and switches from systemBuff or an answer to sys.getbuff.
 * Warnings have to be cleared between the rounds of a loop, or they would still stand in the next
 * one.
 */
#include "client/activity/activity.h"
#include "client/activity/activity_door.h"
#include "client/atlas/atlas.h"
#include "client/mail/mail.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_flow.h"
#include "core/config/adventure.h"
#include "core/state/app_flags.h"
#include "screens/home/bag/bag_layer.h"
#include "tests/screens/home/hub_fixture.h"

namespace {

using HubEntries = HubTest;
using Row = std::pair<const char*, const char*>;

TEST_F(HubEntries, EveryBuildingLeadsToItsFeature) {
  // "over home" means that the home screen was passed as the popup's father; the popups without it
  // are opened with no such father.
  const Row rows[] = {
      {"btn_treasure", "popup 38 over home"},
      {"btn_slave", "popup 62 over home"},
      {"btn_refiningsoul", "popup 67 over home"},
      {"btn_feedpet", "popup 90 over home"},
      {"btn_train", "popup 57 over home"},
      {"btn_convert", "popup 59 over home"},
      {"btn_mercenary", "popup 78 over home"},
      {"btn_door", "popup 183 over home"},
      {"btn_wizard", "popup 187 over home"},
      {"btn_shop", "popup 20 over home"},
      {"btn_forge", "popup 18 over home"},
      {"btn_exchange_shop", "popup 107 over home"},
      {"btn_arch_shop", "popup 173"},
      {"btn_auction", "popup 176"},
      {"btn_league", "popup 23"},
      {"btn_tower", "scene 22"},
      {"btn_arena", "scene 137"},
      {"btn_risk", "scene 69"},
      {"btn_worldwar", "scene 52"},
      {"btn_chaltour", "scene 116"},
      {"btn_star", "scene 127"},
      {"btn_arch", "scene 166"},
      {"btn_carnival", "scene 147"},
      {"btn_henshin", "scene 140"},
      {"btn_atlas", "scene 8"},
  };
  for (const auto& [building, expected] : rows) {
    tapBuilding(building);
    EXPECT_EQ(opened(), expected) << building;
  }
  // Counted over all the taps above: a single building asks for this, and it asks once.
  EXPECT_EQ(server.received("tra.room").size(), 1u);
}

TEST_F(HubEntries, EveryButtonLeadsToItsFeature) {
  setVariables({{"iapbuy", 0}});
  receive("sys.getbuff");
  // The buttons that are folded away have to be brought out before they can be tapped.
  unfold();
  const Row rows[] = {
      {"btn_head", "popup 16 over home"},        {"btn_bag", "popup 16 over home"},
      {"btn_skill", "popup 17 over home"},       {"btn_skill2", "popup 17 over home"},
      {"btn_itemshop", "popup 21 over home"},    {"btn_charge", "popup 92 over home"},
      {"btn_helper", "popup 102 over home"},     {"btn_friend", "popup 75 over home"},
      {"btn_email", "popup 76 over home"},       {"btn_notice", "popup 101 over home"},
      {"btn_feedback", "popup 96 over home"},    {"btn_activity", "popup 130 over home"},
      {"btn_heros", "popup 146 over home"},      {"btn_firstcharge", "popup 95 over home"},
      {"btn_exgold", "popup 105 over home"},     {"btn_maintask", "popup 132 over home"},
      {"btn_loginreward", "popup 97 over home"}, {"btn_achieve", "popup 129 over home"},
      {"btn_sys", "popup 51 over home"},         {"HomeUILayer/btn_atlas", "scene 9"},
  };
  // The path in HomeUILayer/btn_atlas tells the status bar's button from the building of the same
  // name, which leads to scene 8 and not 9.
  for (const auto& [button, expected] : rows) {
    tap(button);
    EXPECT_EQ(opened(), expected) << button;
  }
}

TEST_F(HubEntries, AGateNamesItsLevelAndSendsNothing) {
  const std::tuple<Feature, const char*, int> gates[] = {
      {Feature::Arena, "arena_lv_limit", 10},       {Feature::Training, "train_lv_limit", 12},
      {Feature::Treasure, "treasure_lv_limit", 14}, {Feature::Mercenary, "mer_lv_limit", 15},
      {Feature::Convert, "convert_lv_limit", 16},   {Feature::Risk, "risk_lv_limit", 18},
      {Feature::Tower, "tower_lv_limit", 20},       {Feature::Slave, "slave_lv_limit", 22},
      {Feature::Pet, "pet_lv_limit", 25},           {Feature::Auction, "auction_lv_limit", 28},
      {Feature::Soul, "soul_lv_limit", 30},         {Feature::Carnival, "carnival_lv_limit", 30},
      {Feature::Turn, "turn_lv_limit", 8},          {Feature::ChalTour, "chal_tour_lv_limit", g_chaltour_iReqLevel},
  };
  // Tries both sides of each limit: the arena is refused at 9 with a warning that names 10, and
  // passes at 10.
  for (const auto& [feature, key, level] : gates) {
    setVariables({{"level", level - 1}});
    // Forgets what earlier rounds sent, so that the check for an empty list concerns this feature
    // alone.
    server.forgetReceived();
    // Entered directly, since a building may be hidden below its level and could not be tapped, as
    // the mercenaries' is at 14.
    home().enter(feature);
    EXPECT_EQ(opened(), "") << key;
    EXPECT_EQ(shownWarning(), word("warningWord.plist", key, level));
    EXPECT_THAT(server.receivedCommands(), testing::IsEmpty()) << key;
    clearPrompts();
    setVariables({{"level", level}});
    EXPECT_TRUE(passesGate(feature)) << key;
  }
}

TEST_F(HubEntries, FeaturesThatAreSwitchedOffStayShut) {
  home().enterQuestion();
  home().enterTurn();
  // While the switches are on both popups open, and one call of opened() reports them together in
  // order.
  EXPECT_EQ(opened(), "popup 115 over home, popup 125 over home");
  EXPECT_EQ(server.received("que.getpara").size(), 1u);

  // A default value turns all the switches off at once.
  model().systemBuff = {};
  for (const Feature feature : {Feature::ChalTour, Feature::Turn, Feature::Question, Feature::Auction}) {
    home().enter(feature);
    EXPECT_EQ(opened(), "");
    // The auction stays shut without a word, while the others say that they are not open.
    EXPECT_EQ(shownWarning(), feature == Feature::Auction ? "" : word("warningWord.plist", "not_open"));
    clearPrompts();
  }
  clickActivity(103);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_activity"));
  clearPrompts();

  model().systemBuff.act = true;
  // Charging is off but activities are on, so the tap must get through to the request for the
  // list.
  model().session.chargeEnabled = false;
  clickActivity(103);
  settle();
  EXPECT_EQ(server.received("act.getlist").size(), 1u) << "a test app's server list withholds only what is paid";
  // The tapped activity is remembered, so that the list can open on it.
  EXPECT_EQ(client().activity.iDefaultType, 103);
}

TEST_F(HubEntries, BuildingsShowByLevelAndSwitch) {
  // Exactly the treasure's limit and one below the mercenaries'. The carnival's building stands
  // already, although its gate asks for 30, so being shown and being enterable are separate rules.
  setVariables({{"level", 14}});
  receive("sys.getbuff");
  for (const char* open : {"btn_treasure", "btn_train", "btn_arena", "btn_carnival", "btn_henshin", "btn_forge"}) {
    EXPECT_TRUE(isShown(open)) << open;
  }
  for (const char* shut : {"btn_mercenary", "btn_tower", "btn_arch_shop", "btn_door", "btn_star"}) {
    EXPECT_FALSE(isShown(shut)) << shut;
  }

  // High enough for every limit listed above, so whatever is still hidden now is hidden for
  // another reason than its level.
  setVariables({{"level", 80}});
  g_isNoCharge = true;
  receive("sys.getbuff", R"({"client": {"door": true}})");
  EXPECT_TRUE(isShown("btn_door"));
  for (const char* shut : {"btn_slave", "btn_star", "btn_carnival", "btn_henshin", "btn_wizard", "btn_auction"}) {
    EXPECT_FALSE(isShown(shut)) << shut;
  }
  tapBuilding("btn_arena");
  // The same building leads to scene 137 in the first test; the state set here sends it elsewhere.
  EXPECT_EQ(opened(), "scene 19");
}

TEST_F(HubEntries, TheTowersStateLeadsThereOnlyWhenTheTowerWasTapped) {
  // The answer arrives without a tap before it, as it may after a refresh, and must not carry the
  // player off.
  receive("tower.getinfo");
  EXPECT_EQ(opened(), "");
}

TEST_F(HubEntries, TheStageShortcutStaysOnTheMap) {
  struct Case {
    int progress, chapters;
    const char* label;
    int chapter, level;
  };
  // Progress is chapter x 100 + level, both counted from 0, and the label adds one to each: 805 is
  // chapter 8, level 5, shown as 9-6. 1800 would be chapter 18 of 18, so it falls back to the last
  // level of chapter 17. 9900 stops at chapter 20 even though 99 chapters are allowed, and with no
  // chapters at all the first one's tenth level is shown.
  for (const Case& each : {Case{805, 18, "9-6", 8, 5}, Case{1800, 18, "18-50", 17, 49}, Case{9900, 99, "21-50", 20, 49},
                           Case{0, 0, "1-10", 0, 9}}) {
    g_atlas_iMaxMap = each.chapters;
    setVariables({{"atlas", each.progress}});
    // The label is checked on a new home screen, built after both the chapter limit and the
    // progress are set.
    comeHome();
    EXPECT_EQ(textOf("HomeUILayer/lab_atlas"), each.label);
    tap("HomeUILayer/btn_atlas");
    EXPECT_EQ(client().atlas.currentAtlasId, each.chapter);
    EXPECT_EQ(client().atlas.currentLevelId, each.level);
    // Lets the noted scene change finish before the next round replaces the screen.
    settle();
  }
}

TEST_F(HubEntries, TheRocketLiftsOffBeforeTheCrossServerTournament) {
  receive("sys.getbuff", R"({"serverjoin": true, "servertour": true})");
  tapBuilding("btn_tourserver");
  // A tap on another building during the flight must open nothing; the first check covers this as
  // well as the delay.
  tapBuilding("btn_forge");
  wait(1);
  EXPECT_EQ(opened(), "");
  wait(1);
  // Two seconds after the tap the scene is asked for, and it is given its origin, 7.
  EXPECT_EQ(opened(), "scene 108 from 7");
}

TEST_F(HubEntries, OnlyTheMostPressingPopupGreetsThePlayer) {
  model().player.loginInfo.needRename = true;
  model().mail.isNewNotice = true;
  comeHome();
  // Both reasons are present, but the renaming comes first and the notice is kept for a later
  // visit.
  EXPECT_EQ(opened(), "popup 113 over home");
  model().player.loginInfo.needRename = false;
  comeHome();
  EXPECT_EQ(opened(), "popup 101 over home");
  comeHome();
  // The notice was used up by the visit before, so it does not greet the player again.
  EXPECT_EQ(opened(), "");
}

TEST_F(HubEntries, TheAccountSuggestedAfterTheHelpersGuideComesOnceAndBeforeTheNotices) {
  // This platform shows no suggestion: the notices wait for the next visit.
  promptRegisterAfterTeach();
  model().mail.isNewNotice = true;
  comeHome();
  // The pending suggestion takes up this visit even though nothing is shown for it, which is why
  // the new notice does not appear yet.
  EXPECT_EQ(opened(), "");
  comeHome();
  EXPECT_EQ(opened(), "popup 101 over home");
}

TEST_F(HubEntries, ADeviceThatHasFinishedTheTutorialMayTakeItOrSkipIt) {
  model().tutorial.teachStatus = 0;
  comeHome();
  // The question comes a little after the screen has settled, so it has to be waited for.
  wait(1);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "skip_teach"));
  confirm();
  EXPECT_EQ(opened(), "popup 98 over home");

  // Accepting did not settle the matter: the next visit asks again, and this time the answer is
  // no.
  comeHome();
  wait(1);
  dismiss();
  EXPECT_EQ(opened(), "");
  EXPECT_EQ(lastRequest("sys.teach"), (sfs::Object{{"step", 5}}));
  // Skipping is recorded on both sides, as step 5 with the server and as the same status in the
  // client.
  EXPECT_EQ(client().tutorial.teachStatus, 5);
}

using HubScenes = SignedIn;

// Runs on SignedIn and not on HubTest, whose replaced routes would hand back a home screen instead
// of building the bag's scene.
TEST_F(HubScenes, TheBagSceneCoversTheHomeScreenUntilTheBagCloses) {
  open(SceneId::Bag);
  ASSERT_NE(shown<BagLayer>(), nullptr);
  EXPECT_EQ(shown<HomeLayer>(), nullptr);
  tap("BagLayer/btn_close");
  EXPECT_NE(shown<HomeLayer>(), nullptr);
}

}  // namespace
