#pragma once

#include <string>

#include "ui/list/scroll_layer.h"
#include "ui/screen/ui_layer.h"

struct DefCoastTeamBat;

/// The evening's battle for the coast: live while it runs, team by team, then each team's result with its replay.
class DefCoastBatReportLayer : public UILayer {
 public:
  bool init() override;

 private:
  void showLiveStatus();
  void showFinalReport();
  UILayer* addPlainLine(const std::string& text);
  void addFightingLine(int team);
  void addResultLine(int team);
  void showTotal(const std::string& text);
  void replay(const DefCoastTeamBat& fight);

  ScrollLayer* list_ = nullptr;
};

/// How the league has fought on the coast, now and the time before.
class DefCoastLeaInfoLayer : public UILayer {
 public:
  bool init() override;
};

/// Collects the stars and the reputation that the league has won.
class DefCoastGetRewardLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleCollect();
  void eventGetReward();
};
