#include "handlers/main_task_replies.h"

#include <array>
#include <utility>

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
  reply.update(key::cnt1, client().mainTask.cnt1);
  fire(event::mainTaskGetInfo);
}

void dealMainTaskFinish(const Reply& reply) {
  MainTaskInfo& task = client().mainTask;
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
  table.add(cmd::taskReward, NetPort::GetMainTaskInfo).fires(event::mainTaskNext).warns({{8, "use_fullbag"}});
  table.add(cmd::taskFinish, dealMainTaskFinish);
}
