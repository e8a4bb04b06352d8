#pragma once

#include "net/reply.h"

namespace NetPort {

/// Replaces the main task with the reply's "task". A panel that is open stays marked as open.
void GetMainTaskInfo(const Reply& reply);

}  // namespace NetPort
