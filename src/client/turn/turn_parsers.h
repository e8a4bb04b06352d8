#pragma once

#include "net/reply.h"

namespace NetPort {

/// The draws left at the chosen wheel. Fires "refresh_divine_buttons" if that wheel is known.
void updateTurnDivineCount(const Reply& counts);

}  // namespace NetPort
