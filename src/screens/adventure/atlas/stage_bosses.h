#pragma once

#include <optional>
#include <vector>

#include "client/atlas/stages.h"

/// The coat item whose portrait marks a boss's stage; nothing for a plain stage.
std::optional<int> getLevelIconId(MapStage stage);
/// Those of every boss of the chapter.
std::vector<int> bossIconIds(int chapter);
