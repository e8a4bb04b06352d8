#pragma once

#include "client/atlas/stages.h"

/// The furthest stage reached; for a player who has cleared every chapter, the last stage of all.
MapStage furthestPlayableStage();
