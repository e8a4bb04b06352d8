#pragma once

#include "client/tour/bracket.h"
#include "net/reply.h"

namespace NetPort {

TourBattle getTourBattleFromObj(const Reply& match);

}  // namespace NetPort
