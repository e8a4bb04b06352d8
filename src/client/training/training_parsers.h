#pragma once

#include "net/reply.h"

namespace NetPort {

/// The player's own seat. Fires "refresh_trainseat_status".
void updateTrainInfo(const Reply& info);

}  // namespace NetPort
