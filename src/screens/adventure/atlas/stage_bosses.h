#pragma once

#include <optional>

#include "client/atlas/stages.h"

/// The coat item whose portrait marks a boss's stage; nothing for a plain stage.
std::optional<int> getLevelIconId(MapStage stage);
