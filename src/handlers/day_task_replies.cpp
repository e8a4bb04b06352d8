/*
 * Keeps the list of daily tasks and books the reward the player has collected from one of them.
 * The list reply must have filled the model first, because the reward reply names its task only by
 * type and index, and the quantity shown comes from the stored task.
 */
#include "handlers/day_task_replies.h"

#include <algorithm>

#include "client/client.h"
#include "client/day_task/day_task.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "widgets/rewards.h"

namespace {

constexpr int starTask = 1;
constexpr int propTask = 2;

DaskInfo readTask(const Reply& entry) {
  return {.type = entry.integer(key::type),
          .idx = entry.integer(key::idx),
          .qty = entry.integer(key::qty),
          .count = entry.integer(key::count),
          .up = entry.integer(key::up),
          .rec = entry.integer(key::rec)};
}

void dealDayTaskGetInfo(const Reply& reply) {
  reply.update(key::list, model().dayTask.dayTasks, readTask);
  fire(event::dayTaskGetInfo);
}

void dealDayTaskRec(const Reply& reply) {
  DayTaskState& state = model().dayTask;
  // Stored before the search, so both are set even when no held task matches.
  state.lastType = reply.integer(key::type);
  state.lastIdx = reply.integer(key::idx);
  const auto task = std::ranges::find_if(
      state.dayTasks, [&](const DaskInfo& held) { return held.type == state.lastType && held.idx == state.lastIdx; });
  // An unknown task ends here, with no message and no event.
  if (task == state.dayTasks.end()) return;

  task->rec = reply.integer(key::rec);
  // A task of type 1 with qty 3 shows 3 stars of the grade in param1. Types other than 1 and 2
  // show nothing, yet the event still follows.
  if (task->type == starTask) {
    Utility::showGetItem(starOfGrade(reply.integer(key::param1)), task->qty);
  } else if (task->type == propTask) {
    Utility::showGetItem(RewardType::Prop46, task->qty);
  }
  fire(event::dayTaskRec);
}

}  // namespace

void addDayTaskReplies(ReplyTable& table) {
  table.add(cmd::dayTaskGetInfo, dealDayTaskGetInfo);
  table.add(cmd::dayTaskRec, dealDayTaskRec).warns({{8, "use_fullbag"}});
}
