#pragma once

#include <string>

#include "ui/screen/ui_layer.h"

/// The league war's rules, with the reputation, gold and coupons that each finishing tier wins.
std::string leagueWarRuleText();

/// The league war before its season starts: signing up (or, under the newer rules, the line-up), the last season's
/// bracket, the weekly ranking and the rules.
class LeagueWarEnter : public UILayer {
 public:
  bool init() override;
  void handleClose() override;

 private:
  void event_refreshApply();
  void handleApply();
  void handlePreRace();
  void handleWeeklyRank();
  void enterRace();
  void enterEmbattle();
};

/// The war's rules over its bracket.
class LeagueRaceRule : public UILayer {
 public:
  bool init() override;
};
