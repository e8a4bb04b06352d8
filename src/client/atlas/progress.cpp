/*
 * Keeps the player's place on the world map in model().atlas: the stage chosen, the furthest one
 * and the results of a sweep. Stages are compared by their number, so the chapter weighs before
 * the level.
 */
#include "client/atlas/progress.h"

#include <algorithm>
#include <utility>

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "core/config/adventure.h"

MapStage chosenStage() { return {model().atlas.currentAtlasId, model().atlas.currentLevelId}; }

void chooseStage(MapStage stage) {
  model().atlas.currentAtlasId = stage.chapter;
  model().atlas.currentLevelId = stage.level;
}

// Stores the new chapter and returns the old one in one step; a second call without progress in
// between returns the current chapter.
int noteChapterShown() { return std::exchange(model().atlas.iPreMap, model().atlas.maxAtlasId); }

void chooseChapter(int chapter) { model().atlas.currentAtlasId = chapter; }

void chooseChapterBoss(int chapter, int bossId) {
  model().atlas.currentAtlasId = chapter;
  model().atlas.atlasBossId = bossId;
}

void clearWipeResults() { model().atlas.atlasWipeResults.clear(); }

MapStage recordStage() { return {model().atlas.maxAtlasId, model().atlas.maxLevelId}; }

bool isReached(MapStage stage) { return stage.number() <= recordStage().number(); }

bool isCompleted(MapStage stage) { return stage.number() < recordStage().number(); }

MapStage furthestPlayableStage() {
  const AtlasState& atlas = model().atlas;
  if (atlas.maxAtlasId < g_atlas_iMaxMap) return {atlas.maxAtlasId, atlas.maxLevelId};
  // The clamp keeps the index inside iLevelCount: a g_atlas_iMaxMap of 21 gives chapter 20, whose
  // last level is 49.
  const int lastChapter = std::clamp(g_atlas_iMaxMap, 1, static_cast<int>(iLevelCount.size())) - 1;
  return {lastChapter, iLevelCount[lastChapter] - 1};
}
