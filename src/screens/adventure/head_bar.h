#pragma once

#include <string_view>

#include "core/engine_names.h"

class RoleHeadLayer;

/// Puts the head bar in the window's upper left corner, with the mercenary button once the player has the level for
/// it. `flag` names the host. Null without the bar's layout.
RoleHeadLayer* addHeadBar(Node& host, std::string_view flag);
