#include "handlers/main_task_replies.h"

#include <array>
#include <utility>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/main_task/main_task.h"
#include "client/main_task/main_task_parsers.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/activities.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

/// The kinds of task that a fight completes. The server says so before the player has watched it.
constexpr std::array fightTargets{1, 2, 5, 6, 10, MainTaskInfo::towerTarget};

void dealMainTaskGetInfo(const Reply& reply) {
  reply.update(key::cnt1, model().mainTask.cnt1);
  fire(event::mainTaskGetInfo);
}

/// What the task that was claimed gave is shown as a box's contents; the reply brings the next task.
void dealMainTaskReward(const Reply& reply) {
  std::vector<BoxItem>& opened = model().bag.openedBoxItems;
  opened.clear();
  for (const MainTaskReward& reward : model().mainTask.rewards) {
    if (reward.rew >= 0 && reward.qty >= 1) {
      opened.push_back({.id = reward.rew, .num = reward.qty, .icon = reward.icon, .nid = reward.nid});
    }
  }
  NetPort::GetMainTaskInfo(reply);
}

void dealMainTaskFinish(const Reply& reply) {
  MainTaskInfo& task = model().mainTask;
  task.fin = reply.flag(key::fin);
  fire(event::mainTaskFinish);
  if (!task.fin) return;

  if (Utility::contains(fightTargets, task.tartype) && !std::exchange(task.finishTipNow, false)) {
    task.finishPending = true;
  } else {
    Utility::showInfoWithKey("main_task_finish");
  }
}

}  // namespace

void addMainTaskReplies(ReplyTable& table) {
  table.add(cmd::taskInit, NetPort::GetMainTaskInfo).fires(event::mainTaskInit);
  table.add(cmd::taskGetInfo, dealMainTaskGetInfo);
  table.add(cmd::taskReward, dealMainTaskReward).fires(event::mainTaskNext).warns({{8, "use_fullbag"}});
  table.add(cmd::taskFinish, dealMainTaskFinish);
}
