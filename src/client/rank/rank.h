#pragma once

#include <vector>

#include "client/model_state.h"
#include "client/player/users.h"

/// The ranking by reputation. The one by honour is the arena's.
struct RankState : ModelState {
  std::vector<LUser> rankUsers;
  int myRank = 0;
};
