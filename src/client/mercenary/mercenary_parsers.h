#pragma once

#include "net/reply.h"

namespace NetPort {

/// The three friends hired.
void updateMercenary(const Reply& info);

}  // namespace NetPort
