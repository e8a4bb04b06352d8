/*
 * Declares the function that brings the stored tower up to date.
 */
#pragma once

#include "net/reply.h"

namespace NetPort {

void updateTowerInfo(const Reply& info);

}  // namespace NetPort
