#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/items/rewards.h"

struct AuctionItem {
  ActivityItem item;
  int id = 0;
  int currency = 0;
  int price = 0;  ///< the highest bid
  int min = 0;
  std::string uname;  ///< the winner, once it is over
  bool me = false;    ///< the highest bid is the player's
};

struct AuctionInfo {
  int id = 0;  ///< of the current period
  Countdown endtime;
  std::string des;
  int num = 0;  ///< winnings that wait to be collected
  std::vector<AuctionItem> offers;
  std::vector<AuctionItem> lastOffers;  ///< how the period before ended
};
