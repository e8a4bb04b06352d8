#pragma once

#include "client/tour/bracket.h"
#include "net/reply.h"

namespace NetPort {

TourBattle getTourBattleFromObj(const Reply& match);

/// A round that `info` lacks is empty.
TourBracket readBracket(const Reply& info);
/// The same, with the members of each side.
TourBracket readTeamBracket(const Reply& info);

}  // namespace NetPort
