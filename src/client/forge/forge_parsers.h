/*
 * Declares the parser that stores the server's quote for disenchanting.
 */
#pragma once

#include "net/reply.h"

namespace NetPort {

void updateDisenchantInfo(const Reply& info);

}  // namespace NetPort
