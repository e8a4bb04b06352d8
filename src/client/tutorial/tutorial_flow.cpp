/*
 * Makes the tutorial's small state changes on the model, one function for each.
 */
#include "client/tutorial/tutorial_flow.h"

#include <utility>

#include "client/client.h"
#include "client/tutorial/tutorial.h"

void setTeachChapter(int chapter) { model().tutorial.teachStatus = chapter; }

void setTeachStep(int step) { model().tutorial.teachIndex = step; }

void nextTeachStep() { ++model().tutorial.teachIndex; }

void setTeaching(bool teaching) { model().tutorial.isTeaching = teaching; }

void overlayGone(int opening) {
  // With two overlays asked for, the end of 1 leaves `isTeaching` true; the end of 2 clears it.
  if (opening == model().tutorial.overlaysOpened) setTeaching(false);
}

void setStopTeach(bool stop) { model().tutorial.isStopTeach = stop; }

void promptRegisterAfterTeach() { model().tutorial.isPromptRegisterAfterTeach = true; }

// Reads and clears in one step, so a second call answers false.
bool takePromptRegisterAfterTeach() { return std::exchange(model().tutorial.isPromptRegisterAfterTeach, false); }
