#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/items/rewards.h"
#include "client/model_state.h"

/// Somebody's wish.
struct TreeNotice {
  std::string unm;  ///< the player's name
  ActivityItem item1, item2;
};

/// The wishing tree. It is either being watered or granting wishes; the other phase's countdown is `notRunning`.
struct TreeInfo : ModelState {
  static constexpr int notRunning = -1;

  bool needInit = true;                        ///< "tree.init" has not been answered since the login
  int price = 0;                               ///< "diamond": of a paid wish
  Countdown waterTime{.seconds = notRunning};  ///< "time1"
  Countdown wishTime{.seconds = notRunning};   ///< "time2"
  int waterCount = 0, waterLimit = 0;          ///< "cnt1", "max1"
  int wishCount = 0, wishLimit = 0;            ///< "cnt2", "max2"
  ActivityItem item1, item2;                   ///< what the last wish gave
  std::vector<TreeNotice> notices;
};
