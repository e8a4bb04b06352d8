/*
 * Sets the main task's jump and panel flags and collects its finish notice.
 */
#include "client/main_task/task_flow.h"

#include <utility>

#include "client/client.h"
#include "client/main_task/main_task.h"

void setTaskJumpPending(bool pending) { model().mainTask.jumpPending = pending; }

void setTaskPanelOpen(bool open) { model().mainTask.panelOpen = open; }

// Reads and clears in one step, so a second call answers false.
bool takeTaskFinishNotice() { return std::exchange(model().mainTask.finishPending, false); }
