/*
 * Sends the tower's commands, reporting the stored floor or purchase count with most of them.
 */
#include "client/tower/tower_requests.h"

#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/request.h"
#include "client/tower/tower.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/adventure.h"

void TowerRequests::sendTowerGetInfo() { send(cmd::towerGetInfo); }
void TowerRequests::sendTowerSelectFloor(int floor) { send(cmd::towerSelFloor, {{key::floor, floor}}); }

void TowerRequests::sendTowerFight() {
  // Fixes the floor before the command goes out, so a later change of `floor` does not alter the
  // one kept for this fight.
  noteFightFloor();
  Middle::setFlurryEvent("tower_fight", "floor", model().tower.floor);
  send(cmd::towerFight);
}

void TowerRequests::sendTowerAutoFight() {
  MainTaskInfo& task = model().mainTask;
  // The flag is raised on sending, before any reply, and just when the main task's target is the
  // tower.
  if (task.tartype == MainTaskInfo::towerTarget) task.finishTipNow = true;
  Middle::setFlurryEvent("tower_autofight", "floor", model().tower.floor);
  send(cmd::towerAutoFight);
}

void TowerRequests::sendTowerAddTimes() {
  // Counts the purchases stored before this one, so the first of the day reports 0.
  Middle::setFlurryEvent("tower_buy_times", "count", model().tower.bcount);
  send(cmd::towerAddTimes);
}

void TowerRequests::sendTowerGetReward() {
  Middle::setFlurryEvent("tower_get_reward", "floor", model().tower.floor);
  send(cmd::towerGetReward);
}
