#pragma once

#include "client/player/attributes.h"
#include "net/reply.h"

namespace NetPort {

/// Those that the object leaves out stay as they are.
void updateAttributes(const Reply& values, Attributes& attributes);

}  // namespace NetPort
