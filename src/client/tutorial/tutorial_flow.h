#pragma once

// What the tutorial's screens change of where the player is in it, one thing each.

/// The chapter that runs.
void setTeachChapter(int chapter);
/// The step within the chapter.
void setTeachStep(int step);
/// Moves on to the chapter's next step.
void nextTeachStep();

/// Whether an overlay is up. An overlay that is asked for says so at once: it is built a frame later, and a second
/// check in the meantime must not open another.
void setTeaching(bool teaching);
/// The overlay of the `opening`th request goes away: none is up, unless another has been asked for since.
void overlayGone(int opening);
/// Holds the overlays back, or lets them open again.
void setStopTeach(bool stop);

/// The home screen is to suggest an account once, now that the helper's guide has ended.
void promptRegisterAfterTeach();
/// Whether it was to, which it is no longer.
bool takePromptRegisterAfterTeach();
