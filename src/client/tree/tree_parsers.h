#pragma once

#include "net/reply.h"

namespace NetPort {

/// What the last wish gave: "item1" and "item2" of the object.
void updateTreeReward(const Reply& reward);

}  // namespace NetPort
