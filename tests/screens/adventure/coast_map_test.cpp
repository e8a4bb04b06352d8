/*
 * Checks the coast's map: the first visit's hint, the teams and the countdown, the battle report
 * and the collecting of rewards. Tests queue the summary's answer before they open the map, or
 * change the client's model while it stands open. What is drawn is compared with what the client
 * holds, since the screen counts down without touching the server's time.
 */
#include <gmock/gmock.h>

#include "client/bag/bag.h"
#include "core/store/flags.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/scene/director.h"
#include "screens/adventure/coast/def_coast_layer.h"
#include "screens/adventure/coast/def_coast_report_layers.h"
#include "screens/home/tutorial/teach_layer.h"
#include "tests/screens/adventure/coast_fixture.h"
#include "ui/screen/help_button.h"

using testing::HasSubstr;

namespace {

class CoastMap : public CoastTest {};

// Built on ByHand and not on CoastTest, whose constructor marks the guides as seen and would keep
// the hint away.
class CoastFirstVisit : public ByHand {};

// The first visit's hint speaks of the help button, in the window's upper right corner.
TEST_F(CoastFirstVisit, TheHintStandsBesideTheHelpButton) {
  DataBase::saveHelpAutoPopup(static_cast<int>(HelpType::DefCoast), HelpPopup::due);
  open(LayerId::DefCoast);
  settle();
  ASSERT_TRUE(shown<TeachLayer>());
  EXPECT_EQ(shown<TeachLayer>()->layoutName(), "teach_help_ll.map");
  // A node's position is in its parent's coordinates, so the parent carries it to the window.
  const auto centreOf = [](const Node* node) { return node->parent()->toWorld(node->position()); };
  const Size window = engine::director().winSize();
  const Node* help = nodeNamed("btn_help");
  const Node* hint = nodeNamed("lab_word")->parent();
  for (const Node* node : {help, hint}) {
    EXPECT_GT(centreOf(node).x, window.width / 2) << (node == hint ? "the hint" : "the help button");
    EXPECT_GT(centreOf(node).y, window.height / 2) << (node == hint ? "the hint" : "the help button");
  }
}

TEST_F(CoastMap, TheTeamsShowTheirPlacesAndTheWaitCountsDown) {
  openMap();
  EXPECT_THAT(textOf("team3_info_bg"), HasSubstr("3/6"));
  EXPECT_THAT(textOf("team3_info_bg"), HasSubstr("+1"));
  // A day and five hours.
  EXPECT_EQ(textOf("lab_day") + textOf("lab_hrs") + textOf("lab_min") + textOf("lab_sec"), "01050000");
  wait(61);
  // 61 seconds off one day and five hours leave 1 day, 04:58:59, so the borrow runs through
  // minutes and hours.
  EXPECT_EQ(textOf("lab_day") + textOf("lab_hrs") + textOf("lab_min") + textOf("lab_sec"), "01045859");
}

TEST_F(CoastMap, AnIncompleteListLeavesTheTeamsAndAWaitOfNaughtLeavesTheClock) {
  server.answerNext("coast.getinfo", R"({"bat": false, "time": 0, "teams": [{"team": 1, "cur": 2, "max": 6}]})");
  openMap();
  EXPECT_EQ(textOf("team1_info_bg"), "");
  wait(2);
  // Two seconds after a wait of 0 the clock still shows zeros and has not gone below them.
  EXPECT_EQ(textOf("lab_day") + textOf("lab_sec"), "0000");
}

TEST_F(CoastMap, EnteringDuringTheBattleStopsTheClockAndShowsTheReportOnce) {
  const auto fighting = R"({"bat": true, "time": 500, "teams": []})";
  server.answerNext("coast.getinfo", fighting);
  openMap();
  wait(1.5);
  // During the battle the clock shows zeros, although the answer holds 500 seconds.
  EXPECT_EQ(textOf("lab_min") + textOf("lab_sec"), "0000");
  EXPECT_EQ(client().coast.summary.time.seconds, 500) << "the screen leaves the server's time as it came";
  EXPECT_EQ(sent("coast.batrecord"), 1u);
  ASSERT_NE(waitFor<DefCoastBatReportLayer>(), nullptr);

  server.answerNext("coast.getinfo", fighting);
  receive("coast.getinfo");
  // The same answer again, with the map still open, must not fetch the report a second time.
  EXPECT_EQ(sent("coast.batrecord"), 1u);
}

TEST_F(CoastMap, RewardsWaitForTheBattleAndForSomethingToCollect) {
  openMap();
  // The battle is checked first, so its warning comes even with a reward waiting.
  model().coast.summary.bat = true;
  press("btn_reward");
  EXPECT_EQ(shownWarning(), warning("defcoast_fighting"));
  clearPrompts();

  model().coast.summary.bat = false;
  model().coast.summary.star = model().coast.summary.repu = 0;
  press("btn_reward");
  EXPECT_EQ(shownWarning(), warning("no_reward"));
  clearPrompts();

  // Either of the two amounts is enough to open the window; the stars are still 0 here.
  model().coast.summary.repu = 3;
  press("btn_reward");
  ASSERT_NE(waitFor<DefCoastGetRewardLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_star") + "/" + textOf("lab_repu"), "0/3");
}

TEST_F(CoastMap, CollectingEmptiesTheRewardAndARefusalLeavesTheButtonOff) {
  openMap();
  press("btn_reward");
  ASSERT_NE(waitFor<DefCoastGetRewardLayer>(), nullptr);
  EXPECT_EQ(textOf("lab_star"), "36");
  server.answerNext("coast.recreward", R"({"ret": 5})");
  press("btn_getreward");
  clearPrompts();
  EXPECT_EQ(client().coast.summary.star, 36);
  // After the refusal the button is off, so this press adds no request. Opening the window again
  // brings the button back.
  press("btn_getreward");
  EXPECT_EQ(sent("coast.recreward"), 1u);

  press("btn_close");
  press("btn_reward");
  press("btn_getreward");
  EXPECT_EQ(sent("coast.recreward"), 2u);
  EXPECT_EQ(client().coast.summary.star, 0);
  EXPECT_EQ(client().coast.summary.repu, 0);
  // Stars of the second element, and the reputation.
  ASSERT_EQ(client().bag.openedBoxItems.size(), 2u);
  EXPECT_EQ(client().bag.openedBoxItems[0].id, 91002);
  EXPECT_EQ(client().bag.openedBoxItems[1].id, 90005);
}

TEST_F(CoastMap, TheCloseButtonLeadsBackToTheLeague) {
  openMap();
  press("btn_close");
  EXPECT_EQ(shown<DefCoastLayer>(), nullptr);
  EXPECT_FALSE(client().coast.mapOpen);
}

}  // namespace
