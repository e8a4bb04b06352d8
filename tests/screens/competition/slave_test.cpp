/*
 * Tests the slave screen and its pop-ups: the cells a player owns, may buy or can't have yet, what
 * can be done to one slave, the view of a player who has a master, and the lists for catching and
 * rescuing. Most tests queue an answer to sla.getinfo before opening the screen, since that answer
 * decides whether cells or a master are shown. The tests then check what a tap shows against what
 * it sends, because several actions must be refused without asking the server.
 */
#include <gmock/gmock.h>

#include "client/client.h"
#include "client/player/vip.h"
#include "client/slave/slave.h"
#include "core/config/slave.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/scene.h"
#include "screens/competition/slave/slave_layer.h"
#include "screens/competition/slave/slave_panels.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

// openCells opens the screen for a free player; the tests with a master queue their own answer
// instead.
class Slaves : public ByHand {
 protected:
  // Ivor has been neither tortured nor comforted, while Odette has already been tortured. They
  // fill cells 0 and 1 in this order.
  static constexpr std::string_view twoSlaves =
      R"([{"id": 3008, "name": "Ivor", "icon": 41, "lv": 72, "ltime": 3600, "tor": false, "com": false},
          {"id": 3014, "name": "Odette", "icon": 19, "lv": 66, "ltime": 600, "tor": true, "com": false}])";

  /// A finger on the button of the list's first row.
  void tapFirstRow(const UILayer& screen) {
    // The list is found by its type among the screen's direct children; if there were several, the
    // last would be taken.
    ScrollList* list = nullptr;
    for (Node* child : screen.children()) {
      if (auto* found = dynamic_cast<ScrollList*>(child)) list = found;
    }
    // A failed check here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(list);
    ASSERT_GT(list->getSubNodeCount(), 0);
    press(dynamic_cast<UILayer*>(list->getSubNodeByIndex(0))->node("btn_action"));
  }

  /// The slave screen of a player with these cells and slaves, and no master.
  void openCells(int cage, std::string_view slaves = twoSlaves) {
    // The number of owned cells comes from the player's variables, not from the answer, so both
    // must be set before the screen opens.
    setVariables({{"cage", cage}});
    server.answerNext("sla.getinfo", fmt::format(R"({{"info": {{"ccount": 4, "rcount": 3}},
        "master": {{"id": 0}}, "params": {{"cage": 20, "cageadd": 10, "ransom": 30, "torture": 1500}},
        "list": {}}})",
                                                 slaves));
    open(LayerId::Slave);
    settle();
  }
  static int allowed() { return Utility::getVipTimes(VipAllowance::slaveCages); }
  // A figure is recognised by its tag, 100, within the cell's node.
  static bool hasFigure(int cell) { return nodeNamed(fmt::format("pos{}", cell))->childByTag(100) != nullptr; }
};

TEST_F(Slaves, CellsAreOpenLockedOrClosedAndATapDoesWhatEachOffers) {
  // Two fewer than allowed leaves exactly two cells locked but for sale. If 5 were allowed, cells
  // 0 to 2 would be open, 3 and 4 locked, and the rest closed.
  const int cage = allowed() - 2;
  // Makes sure that cell 0 is an open one, as the last tap needs.
  ASSERT_GE(cage, 2);
  openCells(cage, "[]");
  for (int cell = 0; cell < SlaveLayer::cellCount; ++cell) {
    const bool locked = cell >= cage && cell < allowed();
    EXPECT_EQ(isShown(fmt::format("lock{}", cell)), locked) << cell;
    EXPECT_EQ(nodeNamed(fmt::format("pos{}", cell))->childByTag(101) != nullptr, cell >= allowed()) << cell;
  }
  // The first cell past the allowance can't be bought yet, so a tap on it asks nothing.
  tap(fmt::format("pos{}", allowed()));
  settle();
  EXPECT_EQ(shownWarning(), "");
  tap(fmt::format("pos{}", cage));
  settle();
  // The price grows with the cells already owned: 20 plus 10 for each, so 50 for a player with 3.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "slave_0", 20 + cage * 10));
  agree();
  EXPECT_EQ(sent("sla.buycage"), 1u);
  // An open cell without a slave leads to the list of players to catch.
  tap("pos0");
  EXPECT_TRUE(waitFor<LoserListLayer>());
}

TEST_F(Slaves, ASlavesCellOpensItsPopUpAndAReleaseClosesItAndMovesTheOthersUp) {
  openCells(4);
  EXPECT_TRUE(hasFigure(0));
  EXPECT_TRUE(hasFigure(1));
  EXPECT_FALSE(hasFigure(2));
  // Checked before the release, so that the same name in cell 0 afterwards proves that she moved
  // up.
  EXPECT_EQ(textOf("lab_name1"), "Odette");

  tap("pos0");
  auto* one = waitFor<OneSlaveLayer>();
  ASSERT_TRUE(one);
  settle();
  tap("btn_release");
  EXPECT_EQ(lastRequest("sla.release"), (sfs::Object{{"uid", 3008}}));
  settle();
  EXPECT_EQ(shown<OneSlaveLayer>(), nullptr);
  // The cells close up behind a released slave: Odette takes cell 0, and cell 1 loses its figure.
  EXPECT_EQ(textOf("lab_name0"), "Odette");
  EXPECT_FALSE(hasFigure(1));
}

TEST_F(Slaves, TortureAndComfortAreOnceEachAndTheSecondAsksNothing) {
  openCells(4);
  // Cell 1 holds Odette, whose torture is already used up and whose comfort isn't, so one pop-up
  // shows both a refusal and a first use.
  tap("pos1");
  ASSERT_TRUE(waitFor<OneSlaveLayer>());
  settle();
  tap("btn_torment");
  settle();
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "slave_tortured"));
  EXPECT_EQ(sent("sla.torture"), 0u);
  press("btn_pacify");
  EXPECT_EQ(lastRequest("sla.comfort"), (sfs::Object{{"uid", 3014}}));
  clearPrompts();
  // The first comfort is now remembered, so the second shows the banner and the count stays at
  // one.
  tap("btn_pacify");
  settle();
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "slave_comforted"));
  EXPECT_EQ(sent("sla.comfort"), 1u);
}

TEST_F(Slaves, TheSlavesPopUpOpenedBareOrLeftByItsSlaveClosesOnItsFirstUse) {
  // No slave has the id 999, so the pop-up has nobody to act on. The tap must close it without
  // sending a request.
  open(LayerId::OneSlave, 999);
  settle();
  tap("btn_torment");
  settle();
  EXPECT_EQ(shown<OneSlaveLayer>(), nullptr);
  EXPECT_EQ(sent("sla.torture"), 0u);

  openCells(4);
  tap("pos0");
  ASSERT_TRUE(waitFor<OneSlaveLayer>());
  settle();
  // The slave goes free meanwhile.
  receive("sla.release", R"({"uid": 3008})");
  // The release came for the slave whose pop-up is open, and it must close by itself.
  settle();
  EXPECT_EQ(shown<OneSlaveLayer>(), nullptr);
}

TEST_F(Slaves, ASlaveSeesTheMasterOnceAndTheBondsCountdownKeepsItsLastText) {
  server.answerNext("sla.getinfo", R"({"info": {"ccount": 4, "rcount": 3},
      "master": {"id": 3002, "name": "Corvin", "icon": 46, "level": 87, "ltime": 5},
      "params": {"ransom": 30}, "list": []})");
  open(LayerId::Slave);
  settle();
  // A player with a master sees the master in place of the cells.
  EXPECT_FALSE(isShown("pos0"));
  EXPECT_FALSE(isShown("pos4"));
  EXPECT_TRUE(isShown("btn_flatter"));
  // The same master arrives a second time while the screen is open. The figure must be replaced or
  // kept, not added beside the first.
  receive("sla.getinfo", R"({"info": {}, "master": {"id": 3002, "name": "Corvin", "icon": 46, "ltime": 5},
      "list": []})");
  settle();
  // The figures are counted rather than looked up, because a doubled master would pass a lookup.
  int figures = 0;
  for (Node* child : nodeNamed("layer_slave")->children()) figures += dynamic_cast<ActionSprite*>(child) ? 1 : 0;
  // The fire, and one master.
  EXPECT_EQ(figures, 2);

  // 3 of the 5 seconds pass, which leaves the "00:00:02" checked at the end.
  engine::wallClock().advance(3);
  frames(2);
  const std::string shownBefore = textOf("lab_title1");
  // The bond's time has now run out by 8 seconds, and the text must stay at its last value instead
  // of going below zero.
  engine::wallClock().advance(10);
  frames(2);
  EXPECT_EQ(textOf("lab_title1"), shownBefore);
  EXPECT_THAT(texts(), testing::Contains("00:00:02"));
}

TEST_F(Slaves, FlatteryShowsTheRepliedRenownAndADeclinedRansomStillWaitsForItsReply) {
  server.answerNext("sla.getinfo", R"({"info": {}, "master": {"id": 3002, "name": "Corvin", "icon": 46, "ltime": 600},
      "params": {"ransom": 30}, "list": []})");
  open(LayerId::Slave);
  settle();
  // The renown is 15 only in this answer, so finding it afterwards shows that it was taken from
  // the reply.
  server.answerNext("sla.flatter", R"({"repu": 15, "info": {}})");
  press("btn_flatter");
  EXPECT_EQ(g_slave_iRepRewardFlatter, 15);
  EXPECT_EQ(sent("sla.flatter"), 1u);
  tap("btn_ransom");
  settle();
  // The ransom of 30 comes from the params of the opening answer.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "slave_1", 30));
}

TEST_F(Slaves, ACatchNeedsOneLeftAndARescueIsLeftToTheServer) {
  g_slave_iReqLevel = 20;
  // Neither a catch nor a rescue is left. The two lists treat this differently: the catch is
  // refused on the spot, the rescue is sent.
  server.answerNext("sla.getinfo", R"({"info": {"ccount": 0, "rcount": 0}, "master": {"id": 0}, "list": []})");
  open(LayerId::Slave);
  settle();
  open(LayerId::LoserList);
  settle();
  EXPECT_EQ(textOf("lab_tip"), word("slaveWord.plist", "slave10", 20));
  tapFirstRow(*shown<LoserListLayer>());
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "slave_catch"));
  EXPECT_EQ(sent("sla.catch"), 0u);
  // The layer's name is given as well, to pick the button of this pop-up over the slave screen's
  // below it.
  press("LoserListLayer/btn_close");

  open(LayerId::SlaveFriendList);
  settle();
  // The refusal for having no rescues left comes from the server's code 11, not from the rcount of
  // 0.
  server.answerNext("sla.rescue", R"({"ret": 11})");
  tapFirstRow(*shown<SlaveFriendListLayer>());
  EXPECT_EQ(sent("sla.rescue"), 1u);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "save_no_times"));
}

}  // namespace

namespace {

// The practice server keeps whom a catch brings.
TEST_F(Slaves, ACaughtPlayerIsKeptInTheNextCell) {
  // A catch leads into a battle. A bare scene stands in for it, so the test needs no fight to
  // reach its result.
  routeTable().replace(SceneId::Battle, [](SceneId) { return make<Scene>(); });
  setVariables({{"cage", 4}});
  open(LayerId::Slave);
  settle();
  open(LayerId::LoserList);
  settle();
  ScrollList* list = nullptr;
  for (Node* child : shown<LoserListLayer>()->children()) {
    if (auto* found = dynamic_cast<ScrollList*>(child)) list = found;
  }
  // The row is read by index below, so an empty list must end the test here.
  ASSERT_TRUE(list && list->getSubNodeCount() > 0);
  press(dynamic_cast<UILayer*>(list->getSubNodeByIndex(0))->node("btn_action"));
  EXPECT_EQ(lastRequest("sla.catch"), (sfs::Object{{"uid", 3005}}));
  // The screen is opened again to show the cells as the server now has them; the caught player
  // stands in the third.
  open(LayerId::Slave);
  settle();
  EXPECT_EQ(textOf("lab_name2"), "Fenna");
}

}  // namespace
