/*
 * Sends the two daily task commands; a reward is asked for by the task's type and index together.
 */
#include "client/day_task/day_task_requests.h"

#include "client/request.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/common.h"

void DayTaskRequests::sendDayTaskGetInfo() { send(cmd::dayTaskGetInfo); }

void DayTaskRequests::sendDayTaskRec(int type, int index) {
  send(cmd::dayTaskRec, {{key::type, type}, {key::idx, index}});
}
