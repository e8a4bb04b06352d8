#pragma once

#include "ui/screen/ui_layer.h"
#include "widgets/knockout_bracket.h"

/// The gold staked on a side at that bet stage (8, 4, 2 or 1) and choice (0 to 2), and what a win pays; 0 for any
/// other stage or choice.
int getStake(int stage, int index);
int getReward(int stage, int index);

/// A bet on one side of an undecided match, with one of three stakes.
class TourBetLayer : public UILayer {
 public:
  explicit TourBetLayer(RaceBetData bet) : bet_(std::move(bet)) {}
  bool init() override;

 private:
  void refresh();
  void refreshPrice(int stage);
  void handleChooseRole(int side);
  void handleChooseStake(int index);
  void handleConfirmBet();
  void sendCmdBet();

  RaceBetData bet_;
  int side_ = 0;
  int stake_ = 0;
};
