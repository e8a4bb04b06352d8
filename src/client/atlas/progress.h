#pragma once

#include "client/atlas/stages.h"

// Where the player stands on the world map.

/// The one that is being looked at or fought. Either number may be `AtlasState::none`.
MapStage chosenStage();
/// The next one to clear.
MapStage recordStage();
/// It may be fought.
bool isReached(MapStage stage);
/// It may be repeated.
bool isCompleted(MapStage stage);

/// The furthest stage reached; for a player who has cleared every chapter, the last stage of all.
MapStage furthestPlayableStage();
