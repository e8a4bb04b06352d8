#pragma once

#include "client/items/rewards.h"
#include "net/reply.h"

namespace NetPort {

/// An absent object is no reward.
ActivityItem getActivityItemFromObj(const Reply& item);

}  // namespace NetPort
