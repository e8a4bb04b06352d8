#pragma once

#include <optional>
#include <vector>

#include "ui/screen/ui_layer.h"
#include "widgets/knockout_bracket.h"

/// The bracket of this server's tournament: sixteen entrants, the paths of the winners and the champion. A decided
/// match's button replays it, and an undecided one of the round open for bets takes a bet.
class TourMainLayer : public UILayer {
 public:
  bool init() override;
  /// Home while the tournament runs, else back to its entry.
  void handleClose() override;

  const std::vector<RaceBetData>& openBets() const { return bets_; }

 private:
  void refreshRace();
  void setUpButton(Node& button, int round, int index, const TourBattle& match);
  void showSeason();
  bool isCanBet(int round) const;

  void handleSelcet(int type);
  void handleTeamInfo(int place);
  void handleBet(int index);
  void handleMyRace();
  void handleMyBet();
  void handleRaceRule();
  void handleExchange();

  void event_refreshMyRace();
  void event_refreshMyBet();
  void event_refreshBet();

  std::optional<KnockoutBracket> bracket_;
  std::vector<RaceBetData> bets_;
  int betRound_ = -1;
};
