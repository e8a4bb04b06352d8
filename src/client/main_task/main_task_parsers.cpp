/*
 * Replaces the main task in the model with one read from a reply. The new task is built apart from
 * the old one, given the values that must outlast the change, and then moved in whole.
 */
#include "client/main_task/main_task_parsers.h"

#include <utility>

#include "client/client.h"
#include "client/main_task/main_task.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"
#include "core/constants/keys/social.h"

namespace {

// Starts from the struct's defaults, such as -1 for the counts and rewards, so nothing of the
// previous task shows through.
MainTaskInfo readTask(const Reply& info) {
  MainTaskInfo task;
  task.hasTask = static_cast<bool>(info);
  info.update(key::tit, task.tit);
  info.update(key::con1, task.con1);
  info.update(key::con2, task.con2);
  info.update(key::tar, task.tar);
  info.update(key::tarType, task.tartype);
  info.update(key::param, task.param);
  info.update(key::step, task.step);
  info.update(key::cnt1, task.cnt1);
  info.update(key::cnt2, task.cnt2);
  info.update(key::fin, task.fin);
  info.update(key::rew1, task.rewards[0].rew);
  info.update(key::qty1, task.rewards[0].qty);
  info.update(key::icon1, task.rewards[0].icon);
  info.update(key::nid1, task.rewards[0].nid);
  info.update(key::rew2, task.rewards[1].rew);
  info.update(key::qty2, task.rewards[1].qty);
  info.update(key::icon2, task.rewards[1].icon);
  info.update(key::nid2, task.rewards[1].nid);
  return task;
}

}  // namespace

void NetPort::GetMainTaskInfo(const Reply& reply) {
  MainTaskInfo task = readTask(reply.object(key::task));
  task.needInit = false;
  // A fresh task has panelOpen false; without this copy, a reply arriving while the panel is open
  // would mark it closed.
  task.panelOpen = model().mainTask.panelOpen;
  // The flags jumpPending, finishPending and finishTipNow are not carried over, so they fall back
  // to false here.
  model().mainTask = std::move(task);
}
