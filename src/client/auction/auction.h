#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/items/rewards.h"
#include "client/model_state.h"

struct AuctionItem {
  ActivityItem item;
  int id = 0;
  int currency = 0;
  int price = 0;  ///< the highest bid
  int min = 0;
  std::string uname;  ///< the winner, once it is over
  bool me = false;    ///< the highest bid is the player's
};

struct AuctionInfo : ModelState {
  int id = 0;  ///< of the current period
  /// Above 0 the seconds to the end, below 0 those to the start; 0 when none runs.
  Countdown endtime;
  std::string des;
  int num = 0;  ///< winnings that wait to be collected
  std::vector<AuctionItem> offers;
  std::vector<AuctionItem> lastOffers;  ///< how the period before ended

  bool waitsToStart() const { return endtime.seconds < 0; }
  // Both go below 0 once the moment has passed, as the polls at the start and the end need.
  int secondsToStart() const;
  int secondsToEnd() const;
};
