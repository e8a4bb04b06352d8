#pragma once

#include <string>
#include <vector>

#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"
#include "widgets/knockout_bracket.h"

class PreloadList;
class ScrollLayer;
struct TourBetRecord;

/// The gold staked on a side at that bet stage (8, 4, 2 or 1) and choice (0 to 2), and what a win pays; 0 for any
/// other stage or choice.
int getStake(int stage, int index);
int getReward(int stage, int index);
/// The reward's picture: the layout's own, or the item that the team tournament pays in.
void showRewardItem(Sprite* icon);

/// A bet on one side of an undecided match, with one of three stakes.
class TourBetLayer : public UILayer {
 public:
  using Argument = RaceBetData;

  explicit TourBetLayer(RaceBetData bet) : bet_(std::move(bet)) {}
  /// The chosen and unchosen looks of the sides and the stakes.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void refresh();
  void refreshPrice(int stage);
  void handleConfirmBet();
  void sendCmdBet();

  RaceBetData bet_;
  Choice sides_;
  Choice stakes_;
  int side_ = 0;
  int stake_ = 0;
};

/// The player's bets, a row each, from which won ones are collected.
class TourMyBetLayer : public UILayer {
 public:
  /// The rows, their marks and the prize's icon, which its loader reads before the bets come.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void createMyBetItem(const TourBetRecord& bet);
  void event_refreshMyBetItem(int id);

  ScrollLayer* list_ = nullptr;
  std::vector<Handle<class TourMyBetItemLayer>> rows_;
};

class TourMyBetItemLayer : public UILayer {
 public:
  bool init() override;
  /// Draws the bet of that id as the model has it now; nothing when the model has none.
  void initLayer(int id);
  /// Draws a bet of the model.
  void initLayer(const TourBetRecord& bet);
  int betId() const { return id_; }

 private:
  void handleReward();

  int id_ = 0;
  /// The layout's own text, whose marks take the bet's season and round.
  std::string info_;
};
