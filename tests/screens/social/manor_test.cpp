/*
 * Drives the manor map and the manor list screens against a scripted server, checking which
 * commands go out and what the screens then show. A test usually queues a reply or sets up model
 * and configuration, opens the screen, presses buttons and compares texts and requests. The
 * replies a screen asks for on opening must be queued before it opens. Configuration tables and
 * globals outlive a test, so whatever changes them also puts them back. The choice of a notice's
 * word is tested on plain values, without a screen.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "client/league/league.h"
#include "client/manor/manor.h"
#include "core/config/manor_table.h"
#include "core/config/system.h"
#include "core/store/flags.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "sandbox/host/driver/inspector.h"
#include "screens/social/manor/manor_layer.h"
#include "screens/social/manor/manor_notices.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

// The practice map has seven manors, manor n of type n. The veteran stands at none of them, with five tries.
class ManorMap : public ByHand {
 protected:
  ManorMap() {
    // The route to the league is replaced by one that notes the requested tab and returns an empty
    // layer, so leaving the map can be checked without building the league's screen. The argument
    // must hold a LeagueTab, as it is dereferenced unchecked.
    routeTable().replace(LayerId::League, [this](const RouteArgument& tab) {
      reopened.push_back(*tab.get<LeagueTab>());
      return Owned<UILayer>();
    });
  }

  void openMap() {
    open(LayerId::Manor);
    settle();
  }
  /// The map as "manor.getinfo" leaves it with the player at a manor.
  void standAt(int manor, int holder, int defender, ManorStatus status = ManorStatus::Found) {
    // Queued ahead of openMap, since opening is what asks for it. The reply's "type" is the
    // holder, not the manor's own type: with holder 2 the main button inspires, or defends when
    // "cid" is 0, and with holder 3 it attacks.
    server.answerNext("manor.getinfo",
                      fmt::format(R"({{"num": 3, "status": {}, "manorid": {}, "type": {}, "cid": {}}})",
                                  static_cast<int>(status), manor, holder, defender));
    openMap();
  }
  ManorInfo& manor() { return model().manor.manorInfo; }
  /// Whether the four buttons that move the player take touches.
  static bool movesEnabled() {
    auto* map = shown<ManorLayer>();
    // One disabled button is enough for false, and whether a button is visible plays no part. The
    // map must be showing, as its pointer is used unchecked.
    return std::ranges::all_of(std::array{"btn_explore", "btn_occupy", "btn_exit", "btn_giveup"},
                               [map](const char* name) { return map->getTouch(map->node(name))->getIsEnabled(); });
  }

  std::vector<LeagueTab> reopened;
};

// Each move that the server refuses leaves the map as the model has it, and the move can be made again.
TEST_F(ManorMap, EveryRefusedMoveEndsIdle) {
  struct Case {
    std::string_view command, button;
    int holder, defender, code;
    ManorStatus status;
  };
  // The button does not follow from the command: inspiring is sent by btn_occupy too, because that
  // button changes its meaning with the holder and defender.
  const std::vector<Case> cases{
      {"manor.occupy", "btn_occupy", 3, 20037, 1, ManorStatus::Found},
      {"manor.occupy", "btn_occupy", 1, 20052, 5, ManorStatus::Found},
      {"manor.occupy", "btn_occupy", 3, 20037, 27, ManorStatus::Found},
      {"manor.occupy", "btn_occupy", 3, 20037, 14, ManorStatus::Found},
      {"manor.inspire", "btn_occupy", 2, 20014, 5, ManorStatus::Found},
      {"manor.inspire", "btn_occupy", 2, 20014, 14, ManorStatus::Found},
      {"manor.exit", "btn_exit", 3, 20037, 14, ManorStatus::Found},
      {"manor.explore", "btn_explore", 0, 0, 14, ManorStatus::None},
      {"manor.exit", "btn_exit", 3, 20037, 1, ManorStatus::Found},
      {"manor.giveup", "btn_giveup", 2, 20014, 1, ManorStatus::Holding},
      {"manor.giveup", "btn_giveup", 2, 20014, 5, ManorStatus::Holding},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.command, each.code));
    // Reopened for each case from a fresh reply, so no case starts from what the one before it
    // left.
    standAt(4, each.holder, each.defender, each.status);
    // Queued only now, between the opening of the map and the press, to answer the move itself.
    server.answerNext(each.command, fmt::format(R"({{"ret": {}}})", each.code));
    press(std::string(each.button));
    clearPrompts();
    settle();
    EXPECT_TRUE(movesEnabled());
    // Only the pair of manor.giveup and 5 expects btn_explore. Code 5 for manor.occupy or
    // manor.inspire expects the pressed button to remain, as does manor.giveup with code 1.
    EXPECT_TRUE(isShown(each.code == 5 && each.command == "manor.giveup" ? "btn_explore" : each.button))
        << "a give-up that the server says is out of date shows the map anew";
  }
}

TEST_F(ManorMap, AnInspiringThatGaveNothingLeavesTheMapUsable) {
  standAt(5, 2, 20014);
  EXPECT_EQ(textOf("lab_occupy"), word("btnWord.plist", "btn_inspire"));
  // A value of 0 is the case under test. With "cdtime" 0 there is no rest to end first, so
  // exploring must go out at the first press.
  server.answerNext("manor.inspire", R"({"num": 2, "cdtime": 0, "currency": 90002, "value": 0})");
  press("btn_occupy");
  wait(3);
  // Asserted, because pressing a button that is not there would say nothing about the map.
  ASSERT_TRUE(isShown("btn_explore"));
  press("btn_explore");
  EXPECT_EQ(sent("manor.explore"), 1u);
}

TEST_F(ManorMap, AnOwnManorWithoutDefenderIsDefendedForNoEnergy) {
  standAt(2, 2, 0);
  EXPECT_EQ(textOf("lab_occupy"), word("btnWord.plist", "btn_defend"));
  EXPECT_FALSE(isShown("layer_occupy_energy"));
  // The reply is held back so that the buttons are looked at while the command is still
  // unanswered. Two frames pass after the tap, and only then is the reply let through.
  server.hold("manor.defend");
  tap("btn_occupy");
  frames(2);
  EXPECT_TRUE(movesEnabled()) << "defending leaves the buttons working";
  server.release("manor.defend");
  settle();
  EXPECT_EQ(sent("manor.defend"), 1u);
  EXPECT_TRUE(isShown("btn_giveup"));
}

TEST_F(ManorMap, AnAttackNeedsTenEnergyAndOffersMoreBelow) {
  standAt(4, 3, 20037);
  EXPECT_TRUE(isShown("layer_occupy_energy"));
  // 9 is one short of the price and 10 meets it exactly, so the pair pins the comparison: energy
  // equal to the price is enough.
  setVariables({{"hp", 9}});
  press("btn_occupy");
  // Only the beginning is compared, as the message may go on after the warning's own words.
  EXPECT_THAT(shownWarning(), testing::StartsWith(word("warningWord.plist", "no_energy")));
  clearPrompts();
  EXPECT_EQ(sent("manor.occupy"), 0u);
  setVariables({{"hp", 10}});
  press("btn_occupy");
  EXPECT_EQ(sent("manor.occupy"), 1u);
}

TEST_F(ManorMap, ExploringFindsTheLeaguesLandAndThenAnEnemysInTurn) {
  openMap();
  EXPECT_TRUE(isShown("layer_type0"));
  std::vector<std::string> offered;
  for (int turn = 0; turn < 3; ++turn) {
    press("btn_explore");
    wait(3);
    // Read before leaving the manor, because the button's label is what tells the three finds
    // apart: defend for the league's manor without a defender, inspire for one with a defender,
    // occupy for an enemy's.
    offered.push_back(textOf("lab_occupy"));
    press("btn_exit");
    wait(3);
    // Exploring waits for the rest after a try, which the player ends for its price.
    press("btn_clear_cd");
    agree();
    wait(1);
  }
  EXPECT_THAT(offered, ElementsAre(word("btnWord.plist", "btn_defend"), word("btnWord.plist", "btn_inspire"),
                                   word("btnWord.plist", "btn_occupy")));
}

TEST_F(ManorMap, AManorOfAnUnknownTypeShowsNoMarkerFigureOrBanner) {
  const std::vector<ManorData> saved = DataBase::manorTable();
  std::vector<ManorData> manors = saved;
  // Type 9 lies outside the types 1 to 7 of the practice map, while the id 8 is found in the
  // table, so only the type is unknown.
  manors.push_back({.id = 8, .type = 9});
  DataBase::saveManorTable(manors);
  DataBase::readManorTable();
  standAt(8, 3, 20037);
  // The map has been built by now, so the table is put back before the checks, and later tests
  // find the usual seven manors.
  DataBase::saveManorTable(saved);
  DataBase::readManorTable();
  // Place 0 is checked as well: it is the one that shows when the player stands at no manor, and
  // an unknown type must not fall back to it.
  for (int place = 0; place < 8; ++place) {
    EXPECT_FALSE(isShown(fmt::format("layer_type{}", place))) << place;
    EXPECT_TRUE(nodeNamed(fmt::format("layer_flag{}", place))->children().empty()) << place;
  }
}

TEST_F(ManorMap, ClearingTheRestCostsEachMinuteBegunAndATryCostsItsPlaceInTheList) {
  // Both prices are globals and are put back by the last statement. Everything between uses
  // EXPECT, which carries on after a failure; an ASSERT here would return early and leave the
  // changed prices to other tests.
  const auto saved = std::tuple(g_sys_iManorClearCDDiamod, g_sys_vManorAddExploreDiamond);
  g_sys_iManorClearCDDiamod = 2;
  g_sys_vManorAddExploreDiamond = {10, 25};
  openMap();
  // The button shows at the next second's redraw, by when the rest is a second shorter.
  // A rest at the end of the range costs what its minutes do.
  const int longest = std::numeric_limits<int>::max() - 1;
  // At 2 a minute, 61 seconds are two minutes begun and cost 4, while 60 are one and cost 2. The
  // longest rest, 2147483646 seconds, is 35791394 minutes and 6 seconds, so 35791395 begun,
  // costing 71582790. Rounding up by adding 59 to the seconds first would overflow an int here.
  for (const auto& [rest, price] : std::vector<std::pair<int, int>>{{61, 4}, {60, 2}, {longest, 71'582'790}}) {
    receive("manor.clearcd", fmt::format(R"({{"cdtime": {}}})", rest + 1));
    wait(1);
    press("btn_clear_cd");
    EXPECT_EQ(shownWarning(), word("confirmWord.plist", "manor_clearcd", price)) << rest;
    clearPrompts();
  }
  // The count bought is the place in the price list, kept within its ends: 3 is past the two
  // entries and takes the last, 25, and -2 takes the first, 10.
  for (const auto& [bought, price] : std::vector<std::pair<int, int>>{{3, 25}, {-2, 10}}) {
    receive("manor.addexplore", fmt::format(R"({{"num": 0, "addnum": {}}})", bought));
    press("btn_add_times");
    EXPECT_EQ(shownWarning(), word("confirmWord.plist", "manor_add_explore", price)) << bought;
    clearPrompts();
  }
  std::tie(g_sys_iManorClearCDDiamod, g_sys_vManorAddExploreDiamond) = saved;
}

TEST_F(ManorMap, ByNightTheCloudsDarkenAndTheStonesGreyAndByDayTheyComeBack) {
  // The node must be a Sprite with a texture, since neither the cast nor the texture is checked.
  const auto picture = [](std::string_view name) { return dynamic_cast<Sprite*>(nodeNamed(name))->texture()->name(); };
  // Set before the map opens, and the map is opened again after the change to day, so each look is
  // that of a newly built map.
  DataBase::saveIsNight(true);
  openMap();
  wait(1);
  // The ending of a name does not tell night from day: YUN1.png is the night picture here and
  // YUN1-1.png the day one, yet cloud0 shows x-yun1-1.png by night.
  EXPECT_THAT(picture("layer_cloud0_0"), testing::EndsWith("xiulian/YUN1.png"));
  EXPECT_THAT(picture("cloud0"), testing::EndsWith("xiulian/x-yun1-1.png"));
  EXPECT_EQ(nodeNamed("stone0")->color(), (Color{128, 128, 128}));
  DataBase::saveIsNight(false);
  openMap();
  wait(1);
  EXPECT_THAT(picture("layer_cloud0_0"), testing::EndsWith("xiulian/YUN1-1.png"));
  EXPECT_EQ(nodeNamed("stone0")->color(), (Color{255, 255, 255}));
}

TEST_F(ManorMap, CloudsThatDriftPastTheirRowComeBackOnTheRight) {
  openMap();
  const float start = nodeNamed("layer_cloud2_0")->x();
  wait(60);  // 20 points a second: a window's width and a little more
  // The drift is to the left, so without being put back the cloud would be some 1200 points below
  // its start. An x above the start can only come from the return.
  EXPECT_GT(nodeNamed("layer_cloud2_0")->x(), start) << "put back where the row's second cloud started";
}

TEST_F(ManorMap, ClosingGoesBackToTheLeaguesActivities) {
  openMap();
  press("btn_close");
  // Matches the whole list, so a second reopening would fail as well as a wrong tab.
  EXPECT_THAT(reopened, ElementsAre(LeagueTab::Activities));
}

TEST(ManorNotices, EachOutcomeHasItsWordAndNumber) {
  struct Case {
    ManorNotice notice;
    std::string_view key;
  };
  // The rows follow the order of the decision. An empty leaname1 comes first and looks only at
  // uname2; then an empty leaname2 is split by succ. With both names set, attack and succ decide,
  // and uname2 matters only on success: it separates 5 from 6 and 8 from 9.
  const std::vector<Case> cases{
      {{.leaname1 = "", .uname2 = "B"}, "manor_notice1"},
      {{.leaname1 = ""}, "manor_notice2"},
      {{.leaname1 = "A", .leaname2 = "", .succ = true}, "manor_notice3"},
      {{.leaname1 = "A", .leaname2 = ""}, "manor_notice4"},
      {{.leaname1 = "A", .leaname2 = "B", .uname2 = "b", .succ = true, .attack = true}, "manor_notice5"},
      {{.leaname1 = "A", .leaname2 = "B", .succ = true, .attack = true}, "manor_notice6"},
      {{.leaname1 = "A", .leaname2 = "B", .attack = true}, "manor_notice7"},
      {{.leaname1 = "A", .leaname2 = "B", .uname2 = "b", .succ = true}, "manor_notice8"},
      {{.leaname1 = "A", .leaname2 = "B", .succ = true}, "manor_notice9"},
      {{.leaname1 = "A", .leaname2 = "B"}, "manor_notice10"},
  };
  for (const Case& each : cases) EXPECT_EQ(manorNotices::keyOf(each.notice), each.key);
}

TEST_F(ManorMap, ANameThatHoldsAMarkIsWrittenAsItIs) {
  openMap();
  // The names themselves look like marks. Filling in one mark after another over the whole text
  // would replace them again, turning the league "#uname1#" into "Fenna" and "#num#" into 6. Both
  // leagues are named, attack is true and succ false, which picks manor_notice7.
  receive("manor.getinfo", R"({"num": 3, "status": 0, "notice": [
    {"leaname1": "#uname1#", "uname1": "Fenna", "num1": 6, "leaname2": "#num#", "uname2": "", "num2": 1,
     "manorid": 5, "succ": false, "attack": true}]})");
  // The practice word is "#uname1# of #leaname1# was beaten at #type# #id# by #leaname2#. Rounds fought: #num#."
  const ManorNotice& notice = manor().notices.front();
  // The rounds come from num1, which is 6, and not from num2. Manor 5 has type 5 in the practice
  // map, hence manor_type5.
  EXPECT_EQ(manorNotices::textOf(notice), "Fenna of #uname1# was beaten at " + word("leagueWord.plist", "manor_type5") +
                                              " 5 by #num#. Rounds fought: 6.");
  EXPECT_THAT(texts(nodeNamed("notice_bg")), testing::Contains(manorNotices::textOf(notice)));
}

}  // namespace

namespace {

// The table is copied when the fixture is built, before a test body can change it, and written
// back by the destructor, so it returns even when an ASSERT ends the test early.
class ManorLists : public ByHand {
 protected:
  ~ManorLists() override {
    DataBase::saveManorTable(saved_);
    DataBase::readManorTable();
  }
  void configureManors(int count) {
    std::vector<ManorData> manors;
    // Types go round 1 to 7: id 7 gets type 7, id 8 type 1 and id 25 type 4, so each manor has a
    // known type however many there are.
    for (int id = 1; id <= count; ++id) manors.push_back({.id = id, .type = (id - 1) % 7 + 1, .value = 100 * id});
    DataBase::saveManorTable(manors);
    DataBase::readManorTable();
  }
  // Counts the rows the list holds so far, not the manors there are. A list must be showing under
  // scroll_bg, as front() needs one.
  static int rows() { return sandbox::allShown<ScrollList>(nodeNamed("scroll_bg")).front()->getSubNodeCount(); }
  void dragToTheEnd() {
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("scroll_bg")).front();
    const Point middle = list.toWorld(list.size().centre());
    // Carries the list's middle upwards by the full length of its content, which is more than it
    // can scroll, so it passes its end wherever it stood. The wait gives the next rows time to
    // join.
    carry(middle, middle + Point{0, list.contentLength()});
    wait(2);
  }

 private:
  std::vector<ManorData> saved_ = DataBase::manorTable();
};

TEST_F(ManorLists, AllManorsArePagedByTenAsTheListIsDraggedPastItsEnd) {
  configureManors(25);
  open(LayerId::ManorAll);
  settle();
  EXPECT_EQ(rows(), 10);
  dragToTheEnd();
  EXPECT_EQ(rows(), 20);
  dragToTheEnd();
  EXPECT_EQ(rows(), 25);
  // All 25 rows are present after the second drag, so one more must neither add nor repeat any.
  dragToTheEnd();
  EXPECT_EQ(rows(), 25);
}

TEST_F(ManorLists, AHoldingThatComesDueJoinsTheRewardWhileTheScreenIsOpen) {
  // Manor 1 is due already and manor 3 falls due in two seconds, so the totals must change while
  // the screen stays open.
  server.answerNext("manor.leainfo", R"({"num": 1, "max": 26, "rec": false, "list": [
    {"id": 3, "uname": "Fenna", "time": 2}, {"id": 1, "uname": "Maren", "time": 0}]})");
  // With the starting hour at 0, the reward can be collected whatever the time of day.
  model().manor.manorStart = 0;
  open(LayerId::ManorLeague);
  settle();
  EXPECT_EQ(textOf("lab_star1"), "0");
  EXPECT_EQ(textOf("lab_gold"), "10000");
  EXPECT_EQ(textOf("lab_getreward_times"), "1/26");
  // Longer than the two seconds left: manor 3's share moves lab_star1 from 0 to 30000.
  wait(3);
  EXPECT_EQ(textOf("lab_star1"), "30000");
  EXPECT_THAT(texts(), testing::Contains(word("leagueWord.plist", "manor_deployed")));
  press("btn_getreward");
  EXPECT_EQ(sent("manor.getreward"), 1u);
  EXPECT_EQ(textOf("lab_getreward"), word("btnWord.plist", "btn_get2"));
  press("btn_getreward");
  EXPECT_EQ(sent("manor.getreward"), 1u) << "collected for today";
}

TEST_F(ManorLists, TheRewardWaitsForItsHour) {
  open(LayerId::ManorLeague);
  // No hour of the day reaches 25, so the outcome does not depend on the clock when the test runs.
  model().manor.manorStart = 25;
  settle();
  wait(1);
  press("btn_getreward");
  EXPECT_EQ(sent("manor.getreward"), 0u);
}

TEST_F(ManorLists, ThreeDefendersShowAndEachIsLookedUpByItsHolder) {
  // Four defenders are sent for three icons, so the last has no place to go. The empty league name
  // calls for the default word.
  server.answerNext("manor.userlist", R"({"leaname": "", "uid": 3010, "uname": "Kestrel", "list": [
    {"id": 3010, "cid": 20037}, {"id": 3011, "cid": 20052}, {"id": 3013, "cid": 20060}, {"id": 3014, "cid": 20061}]})");
  model().manor.manorInfo.type = 3;
  open(LayerId::ManorUserList);
  settle();
  EXPECT_EQ(textOf("lab_defend_league"), word("leagueWord.plist", "manor_league_name_default"));
  EXPECT_EQ(textOf("lab_defend_user"), "Kestrel");
  for (std::string_view icon : {"icon1", "icon2", "icon3"}) EXPECT_EQ(nodeNamed(icon)->children().size(), 1u);
  press("icon2");
  // At a manor of type 3 the lookup uses the holder's uid, 3010, and the defender's place counted
  // from 0, not the id 3011 of the second entry.
  EXPECT_EQ(lastRequest("manor.userinfo"), (sfs::Object{{"uid", 3010}, {"idx", 1}}));

  press("btn_close");  // the fighter's card
  // A single close button left means that the card is gone and the list is still open, which the
  // next press relies on.
  ASSERT_EQ(sandbox::allNamed("btn_close").size(), 1u);
  model().manor.manorInfo.type = 1;
  press("icon3");
  // At type 1 the same icons ask for a monster instead, by the entry's own id: the third is 3013.
  EXPECT_EQ(lastRequest("manor.monsterinfo"), (sfs::Object{{"mid", 3013}}));
}

}  // namespace
