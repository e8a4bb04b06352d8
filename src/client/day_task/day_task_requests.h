#pragma once

/// The daily tasks.
struct DayTaskRequests {
  static void sendDayTaskGetInfo();
  static void sendDayTaskRec(int type, int index);
};
