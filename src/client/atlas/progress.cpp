#include "client/atlas/progress.h"

#include <algorithm>

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "core/config/adventure.h"

MapStage chosenStage() { return {client().atlas.currentAtlasId, client().atlas.currentLevelId}; }

MapStage recordStage() { return {client().atlas.maxAtlasId, client().atlas.maxLevelId}; }

bool isReached(MapStage stage) { return stage.number() <= recordStage().number(); }

bool isCompleted(MapStage stage) { return stage.number() < recordStage().number(); }

MapStage furthestPlayableStage() {
  const AtlasState& atlas = client().atlas;
  if (atlas.maxAtlasId < g_atlas_iMaxMap) return {atlas.maxAtlasId, atlas.maxLevelId};
  const int lastChapter = std::clamp(g_atlas_iMaxMap, 1, static_cast<int>(iLevelCount.size())) - 1;
  return {lastChapter, iLevelCount[lastChapter] - 1};
}
