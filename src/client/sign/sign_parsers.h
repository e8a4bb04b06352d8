#pragma once

#include "net/reply.h"

namespace NetPort {

/// Records the day for which the player has just checked in.
void updateSigSignList(const Reply& reply);

}  // namespace NetPort
