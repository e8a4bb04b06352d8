#pragma once

// Where the main task leads the player: it sends them to the forge, a stage or the tower, and the screen they arrive
// at (or the fight that is refused on the way) ends the journey.

/// Whether the task is leading the player somewhere just now.
void setTaskJumpPending(bool pending);

/// Whether the task's panel is open, which tells of a level gained itself.
void setTaskPanelOpen(bool open);

/// Whether the notice that the task is done was waiting for the battle to end; it waits no more.
bool takeTaskFinishNotice();
