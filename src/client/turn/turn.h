#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/model_state.h"

/// One slot of a wheel.
struct TurnReward {
  int rtype = 0;  ///< kind of reward
  int col = 0;    ///< colour grade
  std::string des;
};

/// One way to draw: so many times for that price.
struct DivineType {
  int cnt = 0;
  int val = 0;
};

struct TurnInfo {
  int type = 0;
  std::vector<TurnReward> rewards;
  std::vector<DivineType> divineTypes;
  int cnt = 0;   ///< draws left
  int free = 0;  ///< free draws left
};

/// Something that was won.
struct TurnPrize {
  int rtype = 0;  ///< kind of reward
  int itid = 0;   ///< item id
  int icon = -1;  ///< -1 for none
  int cnt = 0;
  int lv = 0;
  int col = 0;  ///< colour grade
};

/// Anybody's prize, on the notice board.
struct TurnNotice : TurnPrize {
  std::string unm;  ///< the winner
  int type = 0;     ///< the wheel
};

struct MyTurnReward : TurnPrize {
  bool db = false;  ///< doubled
  bool big = false;
};

/// The lottery wheels.
struct TurnState : ModelState {
  std::vector<TurnInfo> turnInfos;             ///< at most one of each type
  std::vector<TurnNotice> turnNotices;         ///< not yet shown
  std::vector<TurnNotice> savedTurnNotices;    ///< all of them; kept in the local store
  std::vector<MyTurnReward> myTurnRewards;     ///< of the last draw
  std::vector<MyTurnReward> savedTurnRewards;  ///< all of them; kept in the local store
  int itemCount = 0;                           ///< "itcnt": won items that wait to be collected
  int collectedCount = 0;                      ///< "rec": how many the last collection took
  int iType = 0;                               ///< the wheel on show, 0 to 2; a draw's reply does not name it
  bool isNeedInit = true;                      ///< the wheels' state is not yet asked for since the role entered
};

/// Shows another wheel, whose draws then count.
void chooseWheel(int type);

/// The oldest notice of a win that is not yet shown, which is then shown; none when none waits.
std::optional<TurnNotice> takeTurnNotice();
