#pragma once

#include "net/reply.h"

namespace NetPort {

void updateLeague(const Reply& info);
/// The player's place in the league.
void updateLeagueInfo(const Reply& info);
/// Today's state of its facilities.
void updateLeagueExtInfo(const Reply& info);
void updateLeagueSpringInfo(const Reply& info);

}  // namespace NetPort
