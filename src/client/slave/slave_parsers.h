/*
 * Declares the parsers for the day's slave counts and the player's master.
 */
#pragma once

#include "net/reply.h"

namespace NetPort {

void updateSlaveInfo(const Reply& info);
void updateMasterInfo(const Reply& info);

}  // namespace NetPort
