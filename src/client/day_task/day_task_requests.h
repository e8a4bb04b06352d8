#pragma once

/// The daily tasks.
namespace DayTaskRequests {
void sendDayTaskGetInfo();
void sendDayTaskRec(int type, int index);
}  // namespace DayTaskRequests
