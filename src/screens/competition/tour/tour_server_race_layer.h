#pragma once

#include <optional>
#include <string>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/knockout_bracket.h"

/// The bracket of the tournament between servers, on two tabs: 1 the servers, each with up to four players, and 2
/// the teams across servers. Its decided matches replay; a plate shows its server's players or its team.
class TourServerRaceLayer : public UILayer {
 public:
  using Argument = int;
  explicit TourServerRaceLayer(int tab) : tab_(tab) {}

  /// The winner's title of either tab, the tabs, the bracket's looks and the season's number.
  static void preload(PreloadList& list);
  bool init() override;
  /// Home while the tournament runs, else back to its star.
  void handleClose() override;

 private:
  void initlayer(int tab);
  void refreshRace();
  void refreshSeason();
  bool isCurSeason() const;
  void drawChampion(Node& winnerBg, const RacePersonalData& champion) const;
  void setUpButton(Node& button, const TourBattle& match);

  void chooseTab(int tab);
  void handleSelcet(int tab);
  void handleTeamInfo(int place);
  void handleReplayBattle(int tab, const std::string& fname, int time);
  void handleMyRace();
  void handleRaceRule();
  void handleExchange();
  void event_refreshInfo();
  void event_refreshMyRace();

  int tab_ = 1;
  std::optional<KnockoutBracket> bracket_;
};
