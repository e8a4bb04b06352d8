#pragma once

#include "client/lookup.h"
#include "client/player/users.h"

namespace Utility {

/// Among the player's friends.
Found<LUser> getMercenaryWithUid(int uid);
Found<LUser> getSysMercenaryWithUid(int uid);
Found<LUser> getTeamMercenaryWithUid(int uid);

}  // namespace Utility
