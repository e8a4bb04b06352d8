#pragma once

#include "net/reply.h"

namespace NetPort {

/// Stores the old arena's counters, cool-down and opponents. It fires nothing.
void updateArenaInfo(const Reply& info);

}  // namespace NetPort
