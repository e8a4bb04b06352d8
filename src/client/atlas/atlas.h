#pragma once

#include <vector>

#include "client/model_state.h"

/// What one fight of a sweep gave.
struct AtlasWipeResult {
  int index = 0;  ///< from 1
  int gold = 0;
  int exp = 0;
  std::vector<int> items;  ///< item ids
};

/// How the world map is entered; every opener of the map hands one over.
enum class MapEntry {
  Plain,
  /// Back from a fight that the map started, other than a stored one: a chapter that the fight opened is unveiled.
  AfterFight,
  /// A pop-up is about to cover the map, so no guide starts on it.
  Covered,
};

/// The world map. A stage goes by its chapter times 100 plus its level.
struct AtlasState : ModelState {
  static constexpr int none = -1;

  int currentAtlasId = none;  ///< the chapter chosen
  int currentLevelId = none;  ///< the level chosen
  int atlasBossId = none;     ///< the boss room to which a chat line invited the player

  // The furthest stage reached, from the variable "atlas".
  int maxAtlasId = 0;
  int maxLevelId = 0;
  bool isAtlasWin = false;  ///< every chapter is cleared
  /// The furthest chapter at the last visit to the map, by which it knows that a new one has opened; through
  /// `noteChapterShown`.
  int iPreMap = 0;

  // The sweep that is running.
  std::vector<AtlasWipeResult> atlasWipeResults;
};
