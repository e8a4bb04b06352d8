#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"
#include "client/player/users.h"

/// A past fight in the old arena, with its revenge if there was one.
struct ArenaRecord {
  int uid = 0;
  std::string name;
  bool win = false;
  bool act = false;   ///< the player was the attacker
  std::string fname;  ///< with `time`, names the replay
  int time = 0;
  int rwinner = 0;  ///< 0 while it is not avenged
  std::string rfname;
  int rtime = 0;
};

/// The old arena.
struct ArenaInfo : ModelState {
  int bat = 0;   ///< challenges left
  int add = 0;   ///< challenges bought
  int ref = 0;   ///< times the opponents were refreshed
  Countdown cd;  ///< until the next challenge
  int rank = 0;
  std::vector<UserBase> opponents;
  std::vector<ArenaRecord> records;
};

/// The most characters of a slogan in the honour arena.
inline constexpr int g_sys_maxSloganNum = 40;
