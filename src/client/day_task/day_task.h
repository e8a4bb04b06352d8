#pragma once

#include <vector>

#include "client/model_state.h"

struct DaskInfo {
  int type = 0;
  int idx = 0;
  int qty = 0;    ///< its reward
  int count = 0;  ///< progress
  int up = 0;     ///< the goal
  int rec = 0;    ///< the state of its reward
};

struct DayTaskState : ModelState {
  std::vector<DaskInfo> dayTasks;
  int lastType = 0, lastIdx = 0;  ///< the task whose reward was collected last
};
