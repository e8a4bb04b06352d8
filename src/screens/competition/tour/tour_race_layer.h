#pragma once

#include <vector>

#include "client/tour/tour.h"
#include "ui/screen/ui_layer.h"

class ScrollLayer;
class TourMyRaceItemLayer;

/// The coupons that a match of a round of that many matches wins (8, 4, 2 or 1); any other round wins the first
/// entry, and a round that the server has not priced 0.
int getWinCoupon(int matches);

/// Matches, a row each: 1 the player's own in this server's tournament, 2 those of the tournament between servers.
class PreloadList;

class TourMyRaceLayer : public UILayer {
 public:
  using Argument = int;
  explicit TourMyRaceLayer(int kind) : kind_(kind) {}
  /// The rows, their marks and portraits, which its loader reads before the matches come.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void initLayer();
  void createMyRaceItem(const TourMatch& match);

  int kind_;
  /// The tournament that the list was opened for, which its rows keep whatever tab is chosen later.
  int type_ = 0;
  ScrollLayer* list_ = nullptr;
};

class TourMyRaceItemLayer : public UILayer {
 public:
  /// The row keeps its own copy of the match, which the next list from the server does not change.
  TourMyRaceItemLayer(TourMatch match, int kind, int type) : match_(std::move(match)), kind_(kind), type_(type) {}
  bool init() override;

 private:
  void initLayer();
  void refreshLayer(int rewardId);
  void handleCheck();
  void handleReward();
  bool withRewards() const;

  TourMatch match_;
  int kind_;
  int type_;
};
