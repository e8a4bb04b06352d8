#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"
#include "client/player/users.h"

struct Slave {
  int id = 0;
  int icon = 0;
  int lv = 0;
  std::string name;
  Countdown ltime;   ///< until they go free
  bool tor = false;  ///< tortured today
  bool com = false;  ///< comforted today
};

/// A friend who is somebody's slave.
struct BuddySlave {
  LUser buddy;
  int masterId = 0;
  std::string masterName;
};

struct SlaveInfo {
  bool flatter = false;  ///< the state of today's flattery
  int ccount = 0;        ///< catches left
  int rcount = 0;        ///< rescues left
};

/// Whom the player serves.
struct MasterInfo {
  int id = 0;  ///< 0 while the player is free
  std::string name;
  int icon = 0;
  int level = 0;
  Countdown ltime;  ///< until the player goes free
};

struct SlaveState : ModelState {
  SlaveInfo slaveInfo;
  MasterInfo masterInfo;
  std::vector<Slave> slaves;
  std::vector<LUser> defeatedUsers;  ///< who may be caught
  std::vector<BuddySlave> buddySlaves;
};
