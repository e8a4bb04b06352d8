/*
 * Updates the tower's state from each reply, then opens a scene, fires an event or hands over a
 * fight. The handlers begin by storing the tower information, so whatever follows works from the
 * new state. Entering also depends on the main task, whose pending jump decides how the tower is
 * opened and is used up by the answer.
 */
#include "handlers/tower_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/main_task/main_task.h"
#include "client/tower/tower.h"
#include "client/tower/tower_parsers.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/router/router.h"

namespace NetPort {
namespace {

/// Whether the main task was leading the player here. Whatever the server answers, that trip is over.
bool endTaskTrip() {
  MainTaskInfo& task = model().mainTask;
  // Both conditions are needed: a pending jump to some other target is left for its own handler.
  // Clearing the flag makes the answer true only once per trip, so a second call gives false.
  if (task.tartype != MainTaskInfo::towerTarget || !task.jumpPending) return false;
  task.jumpPending = false;
  return true;
}

void dealTowerGetInfo(const Reply& reply) {
  // Asked once and kept, because the call also ends the trip. A player led here by the task has
  // the scene opened directly; otherwise the event leaves that to its listeners.
  const bool ledByTask = endTaskTrip();
  updateTowerInfo(reply.object(key::info));
  updateTowerParams(reply.object(key::params));
  if (ledByTask) {
    openScene(SceneId::TrialTower);
  } else {
    fire(event::enterTower);
  }
  // Only the presence of the key counts, not its value.
  model().tower.towerFastFightFlag = reply.has(key::free);
  fire(event::addEnterHelper, HelperGroup::Tower);
}

void dealTowerSelectFloor(const Reply& reply) {
  updateTowerInfo(reply.object(key::info));
  fire(event::enterTowerFight);
  fire(event::refreshTowerInfo);
}

void dealTowerAddTimes(const Reply& reply) {
  updateTowerInfo(reply.object(key::info));
  fire(event::refreshTowerInfo);
}

void dealTowerGetReward(const Reply& reply) {
  updateTowerInfo(reply.object(key::info));
  fire(event::finishTowerFight, reply.integer(key::exp));
}

void dealTowerFight(const Reply& reply) {
  updateTowerInfo(reply.object(key::info));
  replayFight(reply, {.enemies = HeroKind::TowerMonster});
}

/// The only fight that comes along is the one that was lost, if any.
void dealTowerAutoFight(const Reply& reply) {
  updateTowerInfo(reply.object(key::info));
  const bool lost = storeFight(reply, {.flag = false, .enemies = HeroKind::TowerMonster, .hasRewards = false});
  model().tower.towerAutoFightResult = reply.integer(key::start);
  // The event carries true when no lost fight was stored, so the run ended without a defeat. The
  // result is stored first, for listeners that read it.
  fire(event::autoTowerFight, !lost);
}

}  // namespace
}  // namespace NetPort

void addTowerReplies(ReplyTable& table) {
  using namespace NetPort;
  // A refusal ends the trip too. Otherwise the jump would stay pending, and a later ordinary visit
  // would be taken for one led by the task. The lambda drops the result, which matters only on
  // success.
  table.add(cmd::towerGetInfo, dealTowerGetInfo).afterFailure([] { endTaskTrip(); });
  table.add(cmd::towerSelFloor, dealTowerSelectFloor);
  table.add(cmd::towerAddTimes, dealTowerAddTimes);
  table.add(cmd::towerGetReward, dealTowerGetReward);
  table.add(cmd::towerFight, dealTowerFight);
  table.add(cmd::towerAutoFight, dealTowerAutoFight);
}
