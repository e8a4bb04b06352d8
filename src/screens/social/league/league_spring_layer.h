#pragma once

#include "ui/figure/figures.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The league's daily spring: one member summons it at a price, and the others drink from it until it is dry.
class LeagueSpringLayer : public UILayer {
 public:
  /// The stars that rise from the spring, the spring's looks and the player's figure by it.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 private:
  void event_refresh();
  void handleDrink();
  void handleSummon();
  void sendLeagueSummonSpring();
  void showOpened();
  void showDrinker(bool justDrank);

  ComingFigure summoner_;
  bool summonSent_ = false;
  bool shownOpen_ = false;
  bool drinkSent_ = false;
};
