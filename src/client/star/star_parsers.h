/*
 * Declares the functions that update star records in place from replies.
 */
#pragma once

#include "client/star/star.h"
#include "net/reply.h"

namespace NetPort {

void updateStarInfo(StarInfo& star, const Reply& info);
void updateStarAchieve(StarAchieve& achieve, const Reply& info);

}  // namespace NetPort
