#pragma once

#include "client/atlas/stages.h"

// Where the player stands on the world map.

/// The one that is being looked at or fought. Either number may be `AtlasState::none`.
MapStage chosenStage();
/// Chooses the stage to look at or fight, for the screens and the battle that follow; either number may be
/// `AtlasState::none`.
void chooseStage(MapStage stage);
/// Chooses a chapter and keeps the stage chosen in it.
void chooseChapter(int chapter);
/// Chooses the chapter of a boss that the player is asked to fight with others, and the boss (`AtlasState::none` for
/// none).
void chooseChapterBoss(int chapter, int bossId);
/// The map shows the furthest chapter reached; answers the one that it showed at the visit before.
int noteChapterShown();
/// The repeated fights' results start anew.
void clearWipeResults();
/// The next one to clear.
MapStage recordStage();
/// It may be fought.
bool isReached(MapStage stage);
/// It may be repeated.
bool isCompleted(MapStage stage);

/// The furthest stage reached; for a player who has cleared every chapter, the last stage of all.
MapStage furthestPlayableStage();
