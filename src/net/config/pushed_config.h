#pragma once

#include <vector>

#include "net/reply.h"

namespace NetPort {

/// Stores the "config" object of a login reply, in one write, and reloads every tunable number. What it lacks keeps its
/// stored value; without a version it is ignored altogether.
void updateConfigFile(const Reply& config);

/// The ints of an array, without whatever else is in it.
std::vector<int> getIntVector(const ReplyArray& array);

}  // namespace NetPort
