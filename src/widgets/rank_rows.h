#pragma once

#include <string>

#include "core/engine_names.h"

class PreloadList;

/// One player's line of a ranking.
struct RankRow {
  int rank = 0;
  Owned<Sprite> head;  ///< may be null
  std::string name;
  int level = 0;
  std::string valueIcon;  ///< the path of the picture beside the value
  int value = 0;
};

namespace Utility {

/// The line on a band as wide as the list: a medal for the first three ranks, else digits; the head in its frame; the
/// name, the level and the value.
Owned<Node> createRankRow(RankRow row, float width);
/// What every line draws, whatever its rank and value.
void preloadRankRows(PreloadList& list);

}  // namespace Utility
