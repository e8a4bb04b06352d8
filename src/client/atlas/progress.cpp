#include "client/atlas/progress.h"

#include "client/atlas/atlas.h"
#include "client/client.h"

MapStage chosenStage() { return {client().atlas.currentAtlasId, client().atlas.currentLevelId}; }

MapStage recordStage() { return {client().atlas.maxAtlasId, client().atlas.maxLevelId}; }

bool isReached(MapStage stage) { return stage.number() <= recordStage().number(); }

bool isCompleted(MapStage stage) { return stage.number() < recordStage().number(); }
