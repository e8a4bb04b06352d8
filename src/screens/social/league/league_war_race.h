#pragma once

#include "client/tour/bracket.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The league war's bracket of sixteen leagues, with the winners' paths lit and a replay on every decided match.
class LeagueWarRace : public UILayer {
 public:
  bool init() override;
  /// The bracket's looks and the season's number.
  static void preload(PreloadList& list);
  void handleClose() override;

 private:
  void showRaceInfo();
  void createRoleInfo(int firstPlate, const TourBattle& match);
  void showChampion(const TourBracket& stages);
  void handleReplayBattle(const TourBattle& match);
  void handleRaceRule();
  static bool isCurSeason();
};
