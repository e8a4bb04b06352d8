#pragma once

#include <vector>

/// What one fight of a sweep gave.
struct AtlasWipeResult {
  int index = 0;  ///< from 1
  int gold = 0;
  int exp = 0;
  std::vector<int> items;  ///< item ids
};

/// The world map. A stage goes by its chapter times 100 plus its level.
struct AtlasState {
  static constexpr int none = -1;

  int currentAtlasId = none;  ///< the chapter chosen
  int currentLevelId = none;  ///< the level chosen
  int atlasBossId = none;     ///< the boss room to which a chat line invited the player

  // The furthest stage reached, from the variable "atlas".
  int maxAtlasId = 0;
  int maxLevelId = 0;

  // The sweep that is running.
  int wipeCount = 0;  ///< fights still to come
  bool wipeAutoSell = false;
  std::vector<AtlasWipeResult> atlasWipeResults;
};
