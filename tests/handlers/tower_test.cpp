/*
 * Follows the tower from the entrance through a run to its reward, by replies and by real
 * requests. The entrance depends on the main task: with a jump pending the scene is opened through
 * the route table, otherwise an event announces the tower. Replies during a run patch one
 * TowerInfo, so each test reads the result of all replies so far.
 */
#include "client/tower/tower.h"

#include "client/main_task/main_task.h"
#include "client/tower/tower_requests.h"
#include "core/config/adventure.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

class Tower : public SignedIn {
 protected:
  // Puts the model in the state of a trip made for the main task; needed before each visit, since
  // a visit ends the trip.
  void leadHereByTask() {
    model().mainTask.tartype = MainTaskInfo::towerTarget;
    model().mainTask.jumpPending = true;
  }

  const TowerInfo& tower = client().tower;
};

TEST_F(Tower, AVisitBringsThePricesAndTheMerePresenceOfFreeCounts) {
  receive("tower.getinfo", R"({"info": "@towerInfo", "params": {"auto": 33}, "free": 0})");
  EXPECT_EQ(tower.record, 62);
  EXPECT_EQ(g_tower_iPriceAutoFight, 33);
  // The value of "free" is 0 and the flag is still set, so the presence of the key decides.
  EXPECT_TRUE(tower.towerFastFightFlag);
  EXPECT_THAT(firedEvents(), ElementsAre("enter_tower", "add_enter_helper:3"));

  // Here "free" sits inside params, which does not count, so the flag is cleared.
  receive("tower.getinfo", R"({"params": {"free": true}})");
  EXPECT_FALSE(tower.towerFastFightFlag);
}

TEST_F(Tower, TheMainTasksTripOpensTheSceneItselfAndEndsEvenWhenRefused) {
  leadHereByTask();
  expectRefusals({{"tower.getinfo", 3, "error0"}});
  EXPECT_FALSE(client().mainTask.jumpPending);

  leadHereByTask();
  bool opened = false;
  // The table is emptied and given one stub route, so that opening the tower sets a flag and makes
  // an empty scene.
  routeTable() = {};
  routeTable().add(SceneId::TrialTower, [&](SceneId) {
    opened = true;
    return make<Scene>();
  });
  receive("tower.getinfo");
  EXPECT_TRUE(opened);
  EXPECT_FALSE(client().mainTask.jumpPending);
  // There is no enter_tower event on this path, as the scene was opened directly.
  EXPECT_THAT(firedEvents(), ElementsAre("add_enter_helper:3"));
}

TEST_F(Tower, ARunClimbsAndEndsWithItsExperience) {
  // The entrance's gold is taken as the run starts.
  TowerRequests::sendTowerSelectFloor(11);
  settle();
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_roleinfo", "enter_towerfight", "refresh_towerinfo"));
  TowerRequests::sendTowerFight();
  TowerRequests::sendTowerAutoFight();
  settle();
  EXPECT_EQ(tower.towerAutoFightResult, 12);
  EXPECT_EQ(tower.floor, 17);
  firedEvents();

  receive("tower.autofight", R"({"start": 17, "info": {"floor": 141}})");
  receive("tower.addtimes", R"({"info": {"fcount": 9}})");
  receive("tower.getreward", R"({"exp": 900, "info": {"floor": 0}})");
  EXPECT_THAT(firedEvents(), ElementsAre("auto_towerfight:1", "refresh_towerinfo", "finish_towerfight:900"));
  EXPECT_EQ(tower.floor, 0);
  // The reward's info carries only the floor, so the 9 from tower.addtimes stays.
  EXPECT_EQ(tower.fcount, 9);
}

}  // namespace
