#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"

enum class ManorStatus { None = 0, Holding = 1, Found = 2 };

/// How many manors of one type the player's league holds.
struct LeagueManor {
  int type = 0;  ///< 1 to 7
  int num = 0;
};

/// A fight over a manor: side 1 came, side 2 held it.
struct ManorNotice {
  std::string leaname1, uname1;
  int num1 = 0;
  std::string leaname2, uname2;
  int num2 = 0;
  int manorid = 0;
  bool succ = false;  ///< the attack succeeded
  bool attack = false;
};

/// A manor that somebody holds. `DataBase::getManorDate(id)` describes the manor.
struct ManorOccupyInfo {
  int id = 0;
  std::string leaname;
  std::string uname;
  int time = 0;      ///< as the server sent it
  int recvTime = 0;  ///< the device's time then
};

struct ManorUserInfo {
  int id = 0;
  int icon = 0;  ///< the coat's look
};

/// Who guards a manor.
struct ManorUserList {
  std::string leaname;
  int uid = 0;
  std::string uname;
  std::vector<ManorUserInfo> users;
};

/// Where the player stands.
struct ManorInfo {
  int num = 0;       ///< explorations left
  int addnum = 0;    ///< explorations bought today
  Countdown cdtime;  ///< until the next
  ManorStatus status = ManorStatus::None;
  int manorid = 0;                        ///< 0 for none; `DataBase::getManorDate` describes the manor
  int type = 0;                           ///< the kind of its holder
  int cid = 0;                            ///< item id of the holder's coat
  int currency = 0, value = 0;            ///< what the last inspiring gave
  std::vector<LeagueManor> leagueManors;  ///< seven, once known
  int leagueManorTotal = 0;
  std::vector<ManorNotice> notices;  ///< newest first
};

struct ManorState : ModelState {
  ManorInfo manorInfo;
  int manorStart = 0;  ///< the hour from which the league's reward can be collected
  int leagueManorNum = 0, leagueManorMax = 0;
  bool leagueManorRec = false;                  ///< the league's reward was collected
  std::vector<ManorOccupyInfo> leagueOccupied;  ///< by id
  std::vector<ManorOccupyInfo> allOccupied;
  ManorUserList manorUserList;
};
