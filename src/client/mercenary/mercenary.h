#pragma once

#include <array>
#include <vector>

#include "client/model_state.h"
#include "client/player/users.h"

/// One slot for a hired mercenary.
struct SystemMercenaryHire {
  int type = 0;
  int id = 0;  ///< 0 for an empty slot
};

struct SystemMercenaryInfo {
  bool init = true;         ///< the offer must be drawn anew: at first, and after every level gained
  int num = 0;              ///< free hires left
  int gold = 0;             ///< price of a hire
  std::vector<LUser> list;  ///< on offer
  std::vector<SystemMercenaryHire> hire;
};

/// The line-up for team fights.
struct TeamInfo {
  bool init = true;         ///< the offer has not been fetched yet
  std::vector<LUser> list;  ///< on offer
  std::vector<SystemMercenaryHire> hire;
  std::vector<int> users;   ///< the player's own equipment set at each place of the line-up
  std::vector<int> skills;  ///< three rows of six skill ids; 0 for an empty slot
};

struct MercenaryState : ModelState {
  std::array<int, 3> mercenaryIds{};  ///< "id0" to "id2": the friends hired
  int merpos = 0;                     ///< who fights along: 0 friends, 1 system mercenaries
  int teampos = 0;                    ///< who makes up the team: 0 mercenaries, 1 the player's own sets
  SystemMercenaryInfo sysMercenaryInfo;
  TeamInfo teamInfo;
};
