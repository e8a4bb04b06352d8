#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"

/// The player's own run.
struct RiskInfo {
  int risk = 0;     ///< runs left today
  int rob = 0;      ///< robberies left today
  int refresh = 0;  ///< times the ride was refreshed
  int speedup = 0;
  int ride = 0;      ///< 0 to 4, the best last
  int bless = 0;     ///< blessings bought for the run
  Countdown riskcd;  ///< until the run ends
  Countdown robcd;   ///< until the next robbery
};

/// Another runner on the road.
struct RiskUser {
  int id = 0;
  int icon = 0;
  int ride = 0;
};

/// The runner looked at before a robbery.
struct RiskTarget {
  int id = 0;
  std::string name;
  int lv = 0;
  int ride = 0;
  int gold = 0, repu = 0;  ///< the loot
  int icon = 0;
  int robbed = 0;  ///< times robbed already
};

struct RiskBoostQueueUser {
  int id = 0;
  std::string name;
  int icon = 0;
};

/// A place in the boost queue, with the diamonds bid for it.
struct RiskBoostPrice {
  int id = 0;
  int dia = 0;
};

/// The boost that somebody has bought for all runners.
struct RiskBoostInfo {
  int uid = 0;  ///< the booster; 0 for none
  std::string name;
  Countdown time;
  std::vector<RiskBoostQueueUser> users;  ///< the boosters, when there are several
};

struct RiskBoostQueueInfo {
  std::vector<RiskBoostQueueUser> users;  ///< who is waiting
  std::vector<RiskBoostPrice> sums;       ///< the player's own places
  int cnt = 0;
  bool showsSlots = false;  ///< the queue pop-up's own mark, kept between its openings
};

struct RiskState : ModelState {
  RiskInfo riskInfo;
  std::vector<RiskUser> riskUsers;
  RiskTarget riskTarget;
  RiskBoostInfo riskBoostInfo;
  RiskBoostQueueInfo riskBoostQueue;
};

/// Whether the queue pop-up showed its places to buy, which the run's screen goes back to.
void markRiskQueueSlotsShown(bool shown);
