#pragma once

#include "net/reply.h"

namespace NetPort {

void updateRiskInfo(const Reply& info);
/// An absent object means that nobody boosts.
void updateRiskBoostInfo(const Reply& boost);

}  // namespace NetPort
