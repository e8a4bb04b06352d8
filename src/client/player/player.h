#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/items/rewards.h"
#include "client/model_state.h"
#include "client/player/attributes.h"
#include "client/player/unlocks.h"

/// The player's variables as they stood at login. Only the account's name is read again: everything else is read live,
/// through `model().getMyIntVar`.
struct UserVarInfo {
  std::string account;
  std::string nickname;
  std::map<std::string, int> numbers;  ///< by the variable's name, without "uv_"
};

/// What the player has done today.
struct SystemInfo {
  int energyBought = 0;     ///< "bcount"
  int craftCount = 0;       ///< "crcount"
  int convertCount = 0;     ///< "covcount"
  int disenchantCount = 0;  ///< "dsncount"
  int goldExchanges = 0;    ///< "excount"
  Countdown giveHp;         ///< "givecd": until the next free meal
};

struct LoginInfo {
  bool diamondGiftReady = false;   ///< "sign1": the gift of the first three days
  int onlineRewardStep = 0;        ///< "inline", from 0
  bool onlineRewardReady = false;  ///< "sign2"
  bool needRename = false;         ///< "chname"
};

/// How many of each material and card the player holds, from a reply's "tune".
struct TuneCounts {
  std::array<int, 4> reset{};  ///< "reset1" to "reset4": reset stones by tier
  std::array<int, 4> rein{};   ///< "rein1" to "rein4": reinforce stones by tier
  int cty = 0;                 ///< engraving crystals
  int lock = 0;                ///< pet skill locks
  int risk1 = 0;               ///< cards that refresh the ride
  int risk2 = 0;               ///< cards that summon the best ride
  int risk3 = 0;               ///< cards that finish a run
  int pet1 = 0, pet2 = 0;      ///< cards for the pet farm's food
  int lott1 = 0;               ///< cards for a treasure dig
  int lott2 = 0;               ///< cards for a change of the dice
  std::array<int, 3> turn{};   ///< "turn1" to "turn3": cards for each lottery wheel
};

/// One level gained.
struct LevelupInfo {
  int level = 0;
  int learn = -1;   ///< the skill learned; -1 for none
  int master = -1;  ///< the mastery gained; -1 for none
  ActivityItem reward;
};

/// Another player, as "sys.checkuser" describes them.
struct UserDetail : Attributes {
  int uid = 0;
  std::string name;
  int lv = 0;
  int icon = 0;  ///< the coat's look
  int titleid = 0;
  int maxhon = 0;       ///< highest honour
  std::string leaname;  ///< their league
  int wincnt = 0;       ///< arena fights won
  int totalcnt = 0;     ///< arena fights fought
};

struct PlayerState : ModelState {
  UserVarInfo loginVars;
  RoleAttributes myAttributes;
  SystemInfo systemInfo;
  LoginInfo loginInfo;
  TuneCounts tuneCounts;
  std::vector<LevelupInfo> levelUpRewards;  ///< not yet shown; the first is the one on show
  UserDetail inspectedUser;                 ///< for the pop-up that "show_roleinfo" opens
  std::vector<UnlockFeature> unlockQueue;   ///< the features still to be announced on the home screen, in order
};
