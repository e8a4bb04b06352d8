#pragma once

#include "client/coast/team_slot.h"
#include "net/reply.h"

namespace NetPort {

/// A monster or a helper, which the server names by "mid", "mname" and "cid".
DefCoastTeamHeros getMonsterSlotFromObj(const Reply& entry);

}  // namespace NetPort
