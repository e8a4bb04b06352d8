#pragma once

#include <string>
#include <vector>

/// One of the player's own equipment sets, as the line-up shows it.
struct OwnSet {
  int index = 0;
  int coat = -1;  ///< its look; -1 for a set without a coat
  std::string name;
  int level = 0;
};

/// The player's three sets: the look of the set in use is the player's own.
std::vector<OwnSet> ownSets();
