#pragma once

#include "client/model_state.h"

/// Where the player is in the tutorial and its guides, and whether an overlay of it is up. The tutorial's screens
/// drive it through the functions of tutorial_flow.h.
struct TutorialState : ModelState {
  /// The chapter: 0 to 4 the tutorial, 5 finished, 6 the helper's guide, 7 a hint, 8 the boss rooms' guide.
  int teachStatus = 0;
  /// The step within the chapter.
  int teachIndex = 0;
  /// An overlay is up, and no other may open.
  bool isTeaching = false;
  /// No overlay may open: the tutorial's fight has begun.
  bool isStopTeach = false;
  /// What the hint on show is about.
  int teachHelpType = 0;
  /// The home screen is to suggest registering an account, once.
  bool isPromptRegisterAfterTeach = false;
  /// How many overlays have been asked for. An overlay that goes away says that none is up only if no other has been
  /// asked for since its own, which may still be on its way.
  int overlaysOpened = 0;
};
